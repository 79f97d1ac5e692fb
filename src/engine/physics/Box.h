#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

/// A box along the world's axes, faces included.
struct Box {
    /// Where a point lies with respect to the nearest part of the surface.
    struct Separation {
        /// Negative inside.
        float distance = 0;
        /// The way out, of length 1.
        Vec3 normal{0, 1, 0};
    };

    static Box Around(Vec3 center, Vec3 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    Separation SeparationOf(Vec3 point) const;

    /// How far a sphere goes along `direction`, of length 1, before it runs into a face, an edge or a corner. Nothing
    /// when it does not within `reach`, or when it is moving away.
    std::optional<float> Sweep(Vec3 from, Vec3 direction, float reach, float radius) const;

    Vec3 min{0};
    Vec3 max{0};
};

} // namespace engine
