#pragma once

#include "server/wire/records/purchase/IConfig.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace Kitebase::Api::Shared::Purchase {

/// The server's verdict on a purchase.
template <class T>
concept IApplyPurchaseProductStatus = requires(const T& status) {
    { status.Payload } -> std::convertible_to<std::string>;
    { status.Config } -> std::convertible_to<std::optional<IConfig>>;
    { status.IsVerifyReceiptResult } -> std::convertible_to<bool>;
    { status.PurchaseCode } -> std::convertible_to<int>;
    { status.IsTester } -> std::convertible_to<bool>;
    { status.TransactionId } -> std::convertible_to<std::string>;
    { status.Receipt } -> std::convertible_to<std::string>;
    { status.OriginalTransactionId } -> std::convertible_to<std::string>;
    { status.StartTimeMillis } -> std::convertible_to<std::int64_t>;
    { status.ExpiryTimeMillis } -> std::convertible_to<std::int64_t>;
    { status.IsProcessPurchaseResult } -> std::convertible_to<bool>;
};

} // namespace Kitebase::Api::Shared::Purchase
