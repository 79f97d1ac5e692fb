/*
 * Defines the record of a purchase's outcome, and checks at compile time that it fits the
 * `IApplyPurchaseProductStatus` concept.
 */
#pragma once

#include "server/wire/records/purchase/IApplyPurchaseProductStatus.h"
#include "server/wire/records/purchase/PurchaseProductMpo.h"

#include <cstdint>

namespace Kitebase::Api::Shared::Purchase {

/// The reply to a purchase. Unlike the other replies it has no header.
struct ApplyPurchaseProductStatusMpo {
    std::string Payload;
    std::optional<IConfig> Config;
    bool IsVerifyReceiptResult = false;
    int PurchaseCode = 0;
    bool IsTester = false;
    std::string TransactionId;
    std::string Receipt;
    std::string OriginalTransactionId;
    std::int64_t StartTimeMillis = 0;
    std::int64_t ExpiryTimeMillis = 0;
    /// The server applied the purchase. This is the only field that the game reads.
    bool IsProcessPurchaseResult = false;
    std::optional<PurchaseProductMpo> productMpo;

    // The fields that the game ignores must stay listed, because they hold the places before
    // `IsProcessPurchaseResult`, which is element 10 of 0 to 11. `Secret` wraps the receipt
    // without changing its place, 6, and accepts only `std::string` members.
    static constexpr std::tuple Keys{&ApplyPurchaseProductStatusMpo::Payload,
                                     &ApplyPurchaseProductStatusMpo::Config,
                                     &ApplyPurchaseProductStatusMpo::IsVerifyReceiptResult,
                                     &ApplyPurchaseProductStatusMpo::PurchaseCode,
                                     &ApplyPurchaseProductStatusMpo::IsTester,
                                     &ApplyPurchaseProductStatusMpo::TransactionId,
                                     MessagePack::Secret{&ApplyPurchaseProductStatusMpo::Receipt},
                                     &ApplyPurchaseProductStatusMpo::OriginalTransactionId,
                                     &ApplyPurchaseProductStatusMpo::StartTimeMillis,
                                     &ApplyPurchaseProductStatusMpo::ExpiryTimeMillis,
                                     &ApplyPurchaseProductStatusMpo::IsProcessPurchaseResult,
                                     &ApplyPurchaseProductStatusMpo::productMpo};
};

// Renaming a field that the concept names, or giving it a type that does not convert, stops the
// build here. `productMpo` is not part of the concept, so a change to it passes this check.
static_assert(IApplyPurchaseProductStatus<ApplyPurchaseProductStatusMpo>);

} // namespace Kitebase::Api::Shared::Purchase
