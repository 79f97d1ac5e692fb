#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// The coin shop, on a canvas of its own above the scene's dialogs. `PurchaseDialog::Open` opens it. The scene also
/// needs the communication panel that `widgets::Screen` brings.
void BuildCoinShop(Node scene);

} // namespace scenes
