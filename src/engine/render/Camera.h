#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace engine {

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0, 0, 1};
};

/// Looks along its node's z. Cameras and canvases are drawn in one sequence, by rising `order`; each camera starts
/// with a clear depth buffer.
class Camera final : public Component {
public:
    /// Screen positions are pixels from the lower left corner.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;
    /// The viewport on the screen.
    Rect PixelRect() const;
    Mat4 WorldToClip() const;

    /// Fractions of the screen.
    Rect viewport{0, 0, 1, 1};
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.1F;
    float farPlane = 60;
    /// Without one, the camera draws over what is there.
    std::optional<Color> background;
    /// One bit for each layer that it sees.
    std::uint32_t layerMask = ~0U;
    int order = 0;
};

} // namespace engine
