#pragma once

#include <string>

namespace services {

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Other = 7,
};

/// The member's name, or the number of a value that has none.
std::string NameOf(PurchaseFailureReason reason);

} // namespace services
