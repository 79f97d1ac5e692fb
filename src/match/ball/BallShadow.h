#pragma once

#include "engine/Prelude.h"

class BallBase;

namespace engine {
class SpriteRenderer;
} // namespace engine

/// Lies under the ball at its own height, and shrinks as the ball rises.
class BallShadow final : public engine::Component {
public:
    struct View {
        Ref<BallBase> ball;
        Ref<engine::SpriteRenderer> sprite;
    };

    explicit BallShadow(View view);

    void OnStart() override;
    void OnFrame() override;

    float startSize = 0.5F;
    /// How far from the middle of the table it keeps `inColor`.
    float sidePosition = 0.65F;
    float lengthPosition = 1;
    Color inColor;
    Color outColor;

private:
    View view;
    Vec3 startPosition{0};
};
