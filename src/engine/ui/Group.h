#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Acts on everything at and below its node.
class Group final : public Component {
public:
    float alpha = 1;
    /// While this is off, hits still stop here but no pointer handler hears of them, and nothing looks disabled.
    bool interactable = true;
    /// While this is off, hits pass through.
    bool takesHits = true;
};

/// Clips drawing and hits at and below its node to the node's rectangle.
class Mask final : public Component {};

} // namespace engine::ui
