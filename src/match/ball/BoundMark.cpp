/*
 * Puts the mark under the ball and later fades its sprite in steps, restoring the alpha at the end
 * for the next showing.
 */
#include "match/ball/BoundMark.h"

#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float MarkHeight = 0.78F;
constexpr float ShownAlpha = 0.5F;
constexpr float FadeStep = 0.2F;
constexpr float FadeStepSeconds = 0.05F;

} // namespace

void BoundMark::ShowUnder(Vec3 ballPosition) const {
    GetNode().SetPosition({ballPosition.x, MarkHeight, ballPosition.z});
    GetNode().SetActive(true);
}

Routine BoundMark::MarkLost() {
    const Ref<engine::SpriteRenderer> sprite = GetNode().GetInChildren<engine::SpriteRenderer>();
    // The alpha goes from 0.5 to 0.3, 0.1 and -0.1, which is shown as 0: three steps.
    for (float alpha = ShownAlpha; alpha > 0;) {
        alpha -= FadeStep;
        sprite->color.a = std::max(alpha, 0.0F);
        co_await engine::Wait(FadeStepSeconds);
    }
    GetNode().SetActive(false);
    sprite->color.a = ShownAlpha;
}
