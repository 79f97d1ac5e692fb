#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// The light on lit materials. The first live one counts; a scene without one is lit by these defaults.
class Light final : public Component {
public:
    /// The way that the light travels, in world space.
    Vec3 direction{0.3F, -0.8F, 0.5F};
    Color color{0.55F, 0.55F, 0.55F};
    Color ambient{0.6F, 0.6F, 0.63F};
};

} // namespace engine
