#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws a sprite in the world: unlit, blended, seen from both sides, centred in its node's xy plane.
class SpriteRenderer final : public Component {
public:
    SpriteRenderer(Sprite sprite, Vec2 size) : sprite(sprite), size(size) {}

    Sprite sprite;
    /// In the node's units.
    Vec2 size;
    Color color;
};

} // namespace engine
