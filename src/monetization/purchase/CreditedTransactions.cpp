#include "monetization/purchase/CreditedTransactions.h"

#include "engine/storage/Prefs.h"

namespace Kitebase::Purchase::CreditedTransactions {
namespace {

/// The prefix is in players' saves: never change it.
std::string KeyOf(std::string_view transactionId) {
    return std::string("CreditedTransaction:").append(transactionId);
}

} // namespace

bool Contains(std::string_view transactionId) {
    return engine::Prefs::Has(KeyOf(transactionId));
}

void Add(std::string_view transactionId) {
    engine::Prefs::SetInt(KeyOf(transactionId), 1);
}

} // namespace Kitebase::Purchase::CreditedTransactions
