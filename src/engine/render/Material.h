#pragma once

#include "engine/core/Color.h"

#include <string>

namespace engine {

/// How a mesh is painted: texture × vertex colour × `color`, and then the light.
struct Material {
    Color color;
    /// An asset such as "textures/floor.png"; empty for none. It repeats.
    std::string texture;
    /// Off for what has its light baked in, which is cheaper to draw.
    bool lit = true;
    /// The strength of the highlight, 0 to 1.
    float gloss = 0;
    /// Blended by alpha and drawn after everything opaque. So is any material whose `color` is not opaque.
    bool transparent = false;
    bool twoSided = false;
};

} // namespace engine
