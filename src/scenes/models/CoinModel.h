#pragma once

#include "engine/Prelude.h"

namespace scenes::models {

/// A new child that draws a coin standing on its edge, with its faces along z.
Node BuildCoinModel(Node parent, float radius);

} // namespace scenes::models
