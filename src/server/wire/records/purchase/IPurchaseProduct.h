#pragma once

#include <concepts>
#include <string>

namespace Kitebase::Api::Shared::Purchase {

/// A product as the server knows it.
template <class T>
concept IPurchaseProduct = requires(const T& product) {
    { product.id } -> std::convertible_to<int>;
    { product.product_id } -> std::convertible_to<std::string>;
    { product.product_type } -> std::convertible_to<int>;
    { product.volume } -> std::convertible_to<int>;
    { product.need_ver } -> std::convertible_to<std::string>;
};

} // namespace Kitebase::Api::Shared::Purchase
