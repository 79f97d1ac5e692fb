#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace engine {

/// A ribbon along the way its node has come, facing the camera and narrowing to nothing. Disabling it clears it.
class Trail final : public Component {
public:
    struct Point {
        Vec3 position{0};
        /// Scaled seconds since the node was there.
        float age = 0;
    };

    /// Forgets the way so far, as after a jump to another place.
    void Clear() { points_.clear(); }
    /// From the tail to the node.
    std::span<const Point> Points() const { return points_; }

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override { Clear(); }

    /// Scaled seconds for which a point stays.
    float time = 0.3F;
    float width = 0.05F;
    /// From the node to the tail.
    Gradient gradient;

private:
    std::vector<Point> points_;
};

} // namespace engine
