/*
 * Extends the framework's product with texts for the shop.
 */
#pragma once

#include "server/wire/records/purchase/PurchaseProductMpo.h"

namespace Velloran::Api::Shared::Purchase {

/// A coin pack of the shop.
struct ProductMpo : Kitebase::Api::Shared::Purchase::PurchaseProductMpo {
    /// Indexed by `Language`.
    MessagePack::List<std::string> descriptions;

    // The first five entries repeat the order of the base's `Keys`, which this tuple hides;
    // `descriptions` follows as element 5.
    static constexpr std::tuple Keys{&ProductMpo::id,     &ProductMpo::product_id, &ProductMpo::product_type,
                                     &ProductMpo::volume, &ProductMpo::need_ver,   &ProductMpo::descriptions};
};

static_assert(Kitebase::Api::Shared::Purchase::IPurchaseProduct<ProductMpo>);

} // namespace Velloran::Api::Shared::Purchase
