#pragma once

#include "services/store/StoreProduct.h"

#include <optional>

namespace Kitebase::Purchase {

/// One product as the store and the server each know it.
template <class T>
struct ProductInfo {
    /// Absent while the store does not offer it.
    std::optional<services::StoreProduct> product;
    T purchaseProduct;
};

} // namespace Kitebase::Purchase
