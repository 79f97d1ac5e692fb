#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Overlay.h"

/// Shows the frame rate in the screen's upper left corner, over every scene.
class OverlayFPSCounter final : public ui::Overlay {
public:
    void OnCreate() override;
    void OnFrame() override;
    void Paint(ui::OverlayPainter& painter) override;

private:
    void FitToScreen();

    int screenLongSide = 0;
    engine::Rect boxRect;
    ui::OverlayPainter::LabelStyle style;
    int frameCount = 0;
    float elapsedTime = 0;
    double frameRate = 0;
};
