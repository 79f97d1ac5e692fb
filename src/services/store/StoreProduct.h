#pragma once

#include <string>

namespace services {

/// What the store knows of a product at one moment, with the transaction that it holds open for it, if any.
struct StoreProduct {
    struct Definition {
        std::string id;
        /// Consumable 0, non-consumable 1, subscription 2, as on the server.
        int kind = 0;
    };

    /// In the store's language and currency, which need not be the game's.
    struct Metadata {
        std::string localizedTitle;
        std::string localizedDescription;
        std::string isoCurrencyCode;
        std::string localizedPriceString;
        double price = 0;
    };

    Definition definition;
    Metadata metadata;
    bool available = false;
    /// No two payments share one, and every receipt comes with one.
    std::string transactionID;
    /// A secret: never log it.
    std::string receipt;

    bool HasReceipt() const { return !receipt.empty(); }
};

} // namespace services
