/*
 * Names the product kinds whose numbers travel in `product_type`.
 */
#pragma once

namespace Kitebase::Api::Shared::Purchase {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

} // namespace Kitebase::Api::Shared::Purchase
