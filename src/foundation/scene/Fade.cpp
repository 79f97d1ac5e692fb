/*
 * Holds one alpha that the subclass draws, raised by `speed` a frame on the way out and lowered on
 * the way in.
 */
#include "foundation/scene/Fade.h"

#include "engine/ui/Graphic.h"

namespace SceneChangeEffect {

void Fade::LoadFirst() {
    Begin(1);
}

void Fade::LoadStart() {
    Begin(0);
}

bool Fade::LoadEffectOut() {
    // At a speed of 0.001, going from 0 to 1 takes about 1000 calls.
    SetAlpha(color + speed);
    return color >= 1;
}

bool Fade::LoadEffectIn() {
    SetAlpha(color - speed);
    return color <= 0;
}

void Fade::LoadEnd() {
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void Fade::Begin(float alpha) {
    GetNode().SetActive(true);
    GetNode().KeepAcrossScenes();
    if (const auto cover = GetNode().GetInChildren<engine::ui::Graphic>()) {
        cover->takesHits = true;
    }
    SetAlpha(alpha);
}

void Fade::SetAlpha(float alpha) {
    // Clamping keeps an overshooting last step from drawing beyond the range.
    color = engine::Clamp01(alpha);
    ShowAlpha(color);
}

} // namespace SceneChangeEffect
