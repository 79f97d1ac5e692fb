/*
 * Fits the game's product record, server calls and coins into the shared purchase flow, which
 * loads the list at initialisation, then verifies, credits and reports a purchase, in that order.
 */
#pragma once

#include "monetization/purchase/PurchaseManagerBase.h"
#include "server/wire/records/purchase/ProductMpo.h"

/// Sells the game's coin packs.
class PurchaseManager final
    : public Kitebase::Purchase::PurchaseManagerBase<Velloran::Api::Shared::Purchase::ProductMpo> {
protected:
    using ProductMpo = Velloran::Api::Shared::Purchase::ProductMpo;

    Task<std::vector<ProductMpo>> LoadProductMpo() override;
    Task<Verdict> ApplyProduct(StoreProduct product) override;
    void SendSuccessLog(const ProductInfo& productInfo) override;
    void Credit(const ProductMpo& purchaseProduct) override;
};
