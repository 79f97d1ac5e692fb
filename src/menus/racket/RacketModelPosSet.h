#pragma once

#include "engine/Prelude.h"

class DialogOpenClose;

/// The grip dialog: where the racket sits in relation to the finger. Nothing is stored until it is saved.
class RacketModelPosSet final : public engine::Component {
public:
    struct View {
        Ref<DialogOpenClose> dialog;
        Ref<ui::Image> racketImage;
        Ref<ui::Slider> posXSlider;
        Ref<ui::Slider> posYSlider;
    };

    /// A slider's value at the full offset. At 0 the racket has its default place.
    static constexpr float SliderReach = 10;

    explicit RacketModelPosSet(View view) : view(view) {}

    void RacketGripPosXSet(Ref<ui::Slider> slider);
    void RacketGripPosYSet(Ref<ui::Slider> slider);
    void SaveModelPos() const;
    void SetDefault();

    void OnStart() override;

private:
    View view;
    float posX = 0;
    float posY = 0;
};
