#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine::ui::detail {

/// The foremost node that takes a hit at the point, or empty. `assumed` counts as covering the point, wherever it is.
Node FrontHit(Vec2 canvasPoint, Node assumed = {});
/// Front to back.
std::vector<Node> AllHits(Vec2 canvasPoint);

} // namespace engine::ui::detail
