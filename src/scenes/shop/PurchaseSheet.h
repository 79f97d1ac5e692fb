#pragma once

namespace scenes {

/// Registers the template of the test store's purchase sheet.
void RegisterPurchaseSheet();

} // namespace scenes
