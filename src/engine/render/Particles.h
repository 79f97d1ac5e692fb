#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Small sprites that fly, spin and fade, in the node's own coordinates. Under a canvas they are part of the UI;
/// elsewhere they face the camera. They start anew each time the component is enabled, and their draws leave the
/// game's random generator alone.
class Particles final : public Component {
public:
    struct Style {
        Sprite sprite;
        /// Each particle takes one of these.
        std::vector<Color> colors{Color::White};
        /// So many at once, and then so many each second.
        int burst = 20;
        float rate = 0;
        float lifetime = 1;
        float size = 1;
        /// The box about the origin in which they are born.
        Vec3 area{0};
        Vec3 velocity{0};
        /// Each component of the velocity varies by up to this much either way.
        Vec3 scatter{1};
        Vec3 gravity{0};
        /// The greatest spin, in degrees a second.
        float spin = 0;
        bool unscaledTime = false;
    };

    explicit Particles(Style style);
};

} // namespace engine
