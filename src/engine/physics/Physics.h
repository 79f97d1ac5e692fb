#pragma once

// Physics: spheres that move among boxes that stand still.
//
// One step takes each live `RigidBody` through the same stages: gravity and forces, drag, the move, the turn, and then
// the callbacks. The move is swept, so nothing is passed through at any speed. Bodies do not meet each other.
//
// Contacts are reported before triggers, to the components of both nodes. Every beginning is followed by an end, in the
// same step for a bounce; a body too slow to bounce stays in contact. A collider that is disabled or destroyed is
// forgotten without a callback. A step allocates nothing.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <optional>

namespace engine::Physics {

Vec3 Gravity();
/// It starts as the earth's.
void SetGravity(Vec3 gravity);

/// The nearest point at which the ray meets a solid collider on one of the layers.
std::optional<Vec3> Raycast(const Ray& ray, std::uint32_t layerMask);

/// For the frame loop.
void Step();

} // namespace engine::Physics
