#pragma once

#include "engine/Prelude.h"

/// The x at which a ball that has moved by `movement` since its hit will be after `depthToGo` more along z. A ball that
/// has not moved along z tells nothing of its line, and is expected where it was hit.
inline float BallLineX(Vec3 hitPosition, Vec3 movement, float depthToGo) {
    const float x = hitPosition.x + movement.x * depthToGo / movement.z;
    return std::isfinite(x) ? x : hitPosition.x;
}
