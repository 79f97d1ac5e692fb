/*
 * Moves its own node by a `progress` that runs from 0 to 1, then hides it.
 */
#include "menus/life/LifeUseAnim.h"

void LifeUseAnim::StartAnim() {
    progress = 0;
    Place();
    GetNode().SetActive(true);
}

void LifeUseAnim::OnFrame() {
    progress = engine::Clamp01(progress + moveSpeed * Time::Delta());
    Place();
    GetNode().SetActive(progress < 1);
}

void LifeUseAnim::Place() const {
    const Vec3 from = view.fromPos.Position();
    // Only x follows its curve: at progress 0.5 with a curve value of 0.2, the icon is 20% across
    // but 50% up.
    const Vec3 share(animationCurveX.Evaluate(progress), progress, progress);
    GetNode().SetPosition(from + (view.toPos.Position() - from) * share);
    GetNode().SetLocalScale(Vec3(engine::Lerp(1.0F, maxScale, scaleCurve.Evaluate(progress))));
}
