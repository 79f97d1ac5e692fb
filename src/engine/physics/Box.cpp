#include "engine/physics/Box.h"

namespace engine {

Box::Separation Box::SeparationOf(Vec3 point) const {
    const Vec3 outwards = point - glm::clamp(point, min, max);
    if (const float distance = glm::length(outwards); distance > 0) {
        return {distance, outwards / distance};
    }

    Separation nearest{.distance = std::numeric_limits<float>::lowest()};
    for (int axis = 0; axis < 3; ++axis) {
        const float beyondMin = min[axis] - point[axis];
        const float beyondMax = point[axis] - max[axis];
        if (std::max(beyondMin, beyondMax) > nearest.distance) {
            nearest = {std::max(beyondMin, beyondMax), Vec3(0)};
            nearest.normal[axis] = beyondMax >= beyondMin ? 1 : -1;
        }
    }
    return nearest;
}

std::optional<float> Box::Sweep(Vec3 from, Vec3 direction, float reach, float radius) const {
    constexpr float Touching = 1e-5F;
    constexpr int MostAdvances = 32;

    // The box lies wholly behind the plane through its nearest point, so the sphere can always advance to that plane.
    // One advance reaches a face; a few more reach an edge or a corner.
    float travelled = 0;
    for (int advance = 0; advance < MostAdvances; ++advance) {
        const auto [distance, normal] = SeparationOf(from + direction * travelled);
        const float gap = distance - radius;
        const float approach = -glm::dot(direction, normal);
        if (gap <= Touching && (approach > 0 || advance > 0)) {
            return travelled;
        }
        if (approach <= 0) {
            return std::nullopt;
        }
        travelled += gap / approach;
        if (travelled > reach) {
            return std::nullopt;
        }
    }
    return travelled;
}

} // namespace engine
