#pragma once

#include "engine/Prelude.h"

/// Shows the frame rate in a label. Frames in which no time passes are not counted.
class FPSCounter final : public engine::Component {
public:
    struct View {
        Ref<ui::Text> text;
    };

    explicit FPSCounter(View view) : text(view.text) {}

    void OnFrame() override;

    /// In seconds.
    float updateInterval = 0.5F;

private:
    Ref<ui::Text> text;
    /// The sum of the single frames' rates.
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fps = 0;
};
