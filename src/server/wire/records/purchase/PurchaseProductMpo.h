#pragma once

#include "server/wire/records/Record.h"
#include "server/wire/records/purchase/IPurchaseProduct.h"

namespace Kitebase::Api::Shared::Purchase {

struct PurchaseProductMpo {
    int id = 0;
    /// The store's id.
    std::string product_id;
    /// A `ProductType` value.
    int product_type = 0;
    /// The coins that it grants.
    int volume = 0;
    /// The lowest app version that offers it.
    std::string need_ver;

    static constexpr std::tuple Keys{&PurchaseProductMpo::id, &PurchaseProductMpo::product_id,
                                     &PurchaseProductMpo::product_type, &PurchaseProductMpo::volume,
                                     &PurchaseProductMpo::need_ver};
};

static_assert(IPurchaseProduct<PurchaseProductMpo>);

} // namespace Kitebase::Api::Shared::Purchase
