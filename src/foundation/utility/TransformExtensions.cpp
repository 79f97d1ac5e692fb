/*
 * Each overload reduces to a direction, whose angle about z, less the offset of the side that is
 * to face the target, becomes the node's rotation.
 */
#include "foundation/utility/TransformExtensions.h"

namespace TransformExtensions {
namespace {

void Face(Node self, Vec3 direction, Vec2 forward) {
    // atan2 measures from the x axis, so a target straight above gives 90: with `forward` (0, 1)
    // the node gets 90 - 90 = 0, with (1, 0) it gets 90. The x and y angles become 0.
    const float angle = std::atan2(direction.y, direction.x) * engine::DegreesPerRadian;
    self.SetEulerAngles({0, 0, angle - GetForwardDiffPoint(forward)});
}

} // namespace

void LookAt2D(Node self, Vec3 target, Vec2 forward) {
    Face(self, target - self.Position(), forward);
}

void LookAt2D(Node self, Node target, Vec2 forward) {
    LookAt2D(self, target.Position(), forward);
}

void LookAt2DLocal(Node self, Vec3 target, Vec2 forward) {
    Face(self, target - self.LocalPosition(), forward);
}

void LookAt2DLocal(Node self, Node target, Vec2 forward) {
    LookAt2DLocal(self, target.LocalPosition(), forward);
}

float GetForwardDiffPoint(Vec2 forward) {
    return forward == Vec2(0, 1) ? 90 : 0;
}

} // namespace TransformExtensions
