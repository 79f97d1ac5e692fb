#pragma once

#include "engine/Prelude.h"

class CoinEmergenceSet;

namespace scenes {

/// The holder of the table's coins, with their template. Its parent must stand at the origin.
Ref<CoinEmergenceSet> BuildTableCoins(Node parent);

} // namespace scenes
