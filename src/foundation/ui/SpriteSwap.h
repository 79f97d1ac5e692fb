#pragma once

#include "engine/Prelude.h"
#include "engine/ui/controls/Button.h"

/// Shows a button's state by swapping the sprite of an image.
class SpriteSwap final : public engine::Component {
public:
    /// A state without a sprite shows the image's own.
    struct SpriteState {
        Sprite pressed;
        Sprite disabled;
    };

    struct View {
        Ref<ui::Button> button;
        Ref<ui::Image> image;
    };

    explicit SpriteSwap(View view) : view_(view) {}

    void SetSpriteState(SpriteState sprites);

    void OnCreate() override;

private:
    void Show(ui::Button::State state);

    View view_;
    Sprite normal_;
    SpriteState sprites_;
    ui::Button::State state_ = ui::Button::State::Normal;
};
