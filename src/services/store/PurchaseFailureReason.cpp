/*
 * Names a purchase failure by using its number as the index of a table.
 */
#include "services/store/PurchaseFailureReason.h"

#include <array>

namespace services {

std::string NameOf(PurchaseFailureReason reason) {
    // The order must follow the enum's values: 4 gives "UserCancelled", while 9 is past the end
    // and gives "9".
    constexpr std::array Names{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Other"};
    const int number = static_cast<int>(reason);
    return number >= 0 && number < std::ssize(Names) ? Names.at(number) : std::to_string(number);
}

} // namespace services
