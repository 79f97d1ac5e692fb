#pragma once

#include "server/transport/ControllerBase.h"
#include "server/wire/records/purchase/ApplyPurchaseProductStatusMpo.h"
#include "server/wire/records/purchase/ProductsMpo.h"

/// The coin shop's product list, and the verification of a purchase.
class PurchaseController final : public Kitebase::Network::ControllerBase {
public:
    using Text = Kitebase::Network::FormValue;
    using ProductsMpo = Velloran::Api::Shared::Purchase::ProductsMpo;
    using ApplyPurchaseProductStatusMpo = Kitebase::Api::Shared::Purchase::ApplyPurchaseProductStatusMpo;

    explicit PurchaseController(std::string_view url) : ControllerBase(url, "PurchaseController") {}

    engine::Task<std::optional<ProductsMpo>> GetProductList(const Text& app_ver);
    /// The caller judges the reply, which may be missing.
    engine::Task<std::optional<ApplyPurchaseProductStatusMpo>>
    ApplyPurchaseProduct(const Text& generate_id, int product_type, const Text& product_id, const Text& receipt,
                         const Text& language, const Text& app_ver, const Text& model, const Text& os);
};
