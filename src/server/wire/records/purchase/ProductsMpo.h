#pragma once

#include "server/wire/records/base/MpoBase.h"
#include "server/wire/records/purchase/ProductMpo.h"

namespace Velloran::Api::Shared::Purchase {

/// The reply with the coin packs on offer.
struct ProductsMpo : Kitebase::Api::Shared::Base::MpoBase {
    using MpoBase::MpoBase;

    MessagePack::List<ProductMpo> products;

    static constexpr std::tuple Keys{&ProductsMpo::baseParam, &ProductsMpo::products};
};

} // namespace Velloran::Api::Shared::Purchase
