#pragma once

// The coin packs, and the receipts of the test store.

#include "localserver/areas/Request.h"

namespace localserver::PurchaseArea {

ProductsMpo GetProductList(const Request& request);

/// A receipt is good for its own product and for the first account that sends it, as often as that sends it. Any other
/// is answered false, at which the game gives the purchase up; a refusal leaves it to be tried again, and so a
/// good receipt for a product that the master has dropped is refused.
ApplyPurchaseProductStatusMpo ApplyPurchaseProduct(const Request& request);

} // namespace localserver::PurchaseArea
