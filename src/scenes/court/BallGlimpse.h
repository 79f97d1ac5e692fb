#pragma once

#include "engine/Prelude.h"

class BallBase;

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace scenes::court {

/// Lets the arriving ball be seen through the player's racket. It is a pale disc between the camera and the racket that
/// covers the ball exactly, so it goes unnoticed while the ball itself is in view.
class BallGlimpse final : public engine::Component {
public:
    struct View {
        Ref<BallBase> ball;
        Node ballModel;
        Node camera;
        /// On this node, and as large as the model.
        Ref<engine::SpriteRenderer> disc;
    };

    explicit BallGlimpse(View view) : view_(view) {}

    void OnLateFrame() override;

private:
    View view_;
};

} // namespace scenes::court
