#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

/// A ribbon along the way its node has come, facing the camera and narrowing to nothing. Disabling it clears it.
class Trail final : public Component {
public:
    /// Scaled seconds for which a point stays.
    float time = 0.3F;
    float width = 0.05F;
    /// From the node to the tail.
    Gradient gradient;
};

} // namespace engine
