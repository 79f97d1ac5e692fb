/*
 * Averages the rates of single frames over each interval and writes the mean to the label.
 */
#include "foundation/debug/FPSCounter.h"

#include "engine/ui/Text.h"

void FPSCounter::OnFrame() {
    if (Time::Delta() <= 0) {
        return;
    }
    timeleft -= Time::Delta();
    // The delta is scaled, so the scale cancels out: at half speed, 0.5 / 0.01 still gives 50.
    accum += Time::Scale() / Time::Delta();
    ++frames;
    if (timeleft > 0) {
        return;
    }
    fps = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
    text->SetText(engine::Format("FPS : {0:f2}", fps));
}
