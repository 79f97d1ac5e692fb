#pragma once

#include <string_view>

/// The store transactions whose goods the player has been given. They lie in the same save as the goods, so one flush
/// stores both or neither. None is ever forgotten, because a store may lose a confirmation and report it again.
namespace Kitebase::Purchase::CreditedTransactions {

bool Contains(std::string_view transactionId);
void Add(std::string_view transactionId);

} // namespace Kitebase::Purchase::CreditedTransactions
