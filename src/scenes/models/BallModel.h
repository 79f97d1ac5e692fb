#pragma once

#include "engine/Prelude.h"

namespace scenes::models {

/// A new child that draws the ball.
Node BuildBallModel(Node parent, float radius);

} // namespace scenes::models
