/*
 * Adds motion and particles to nodes. The animated effects are short clips passed to `Animate`,
 * which takes the animator from `AnimateInGameTime` and switches it to unscaled time, so that they
 * run on through a pause; the two particle effects set the same flag in their style. For labels, a
 * small watcher compares the text on every late frame and restarts a clip that is otherwise kept
 * disabled.
 */
#include "scenes/kit/Effects.h"

#include "engine/animation/AnimatorController.h"
#include "engine/render/Particles.h"
#include "engine/ui/Canvas.h"
#include "foundation/dialog/AdLoadingEffect.h"
#include "scenes/Sprites.h"

namespace scenes::widgets {

using engine::Ease;
namespace animate = engine::animate;

namespace {

/// Plays an animation anew each time that a label changes from one text to another.
class TextWatcher final : public engine::Component {
public:
    TextWatcher(Ref<ui::Text> label, Ref<engine::Animator> animator) : label_(label), animator_(animator) {}

    void OnLateFrame() override {
        if (label_->GetText() == shown_) {
            return;
        }
        // The first text is only remembered, so a label that is filled when its screen opens does
        // not jump. From "5" to "6" plays the clip, and so does clearing the label, but the text
        // that follows an empty one does not.
        if (!shown_.empty()) {
            // `BumpOnChange` leaves the animator disabled, so it has to be enabled before the
            // restart.
            animator_->SetEnabled(true);
            animator_->Restart();
        }
        shown_ = label_->GetText();
    }

private:
    Ref<ui::Text> label_;
    Ref<engine::Animator> animator_;
    std::string shown_;
};

} // namespace

Ref<engine::Animator> Animate(Node node, engine::AnimationClip clip) {
    const auto animator = AnimateInGameTime(node, std::move(clip));
    // The one difference from `AnimateInGameTime`. Without it the effect would stop whenever the
    // game's time does.
    animator->unscaledTime = true;
    return animator;
}

Ref<engine::Animator> AnimateInGameTime(Node node, engine::AnimationClip clip) {
    return node.Add<engine::Animator>(engine::AnimatorController::Of(std::move(clip)));
}

Ref<engine::Animator> PopIn(Node node) {
    return Animate(node, {.tracks = {{"", animate::Scale, {{0, 0}, {0.32F, 1, Ease::OutBack}}}}});
}

Ref<engine::Animator> Pulse(Node node) {
    // The curve ends at the scale it starts from, so the loop has no visible seam: up to 1.05 at
    // 0.55 seconds and back to 1 at 1.1.
    const engine::Curve swell{{0, 1}, {0.55F, 1.05F, Ease::InOut}, {1.1F, 1, Ease::InOut}};
    return Animate(node, {.tracks = {{"", animate::Scale, swell}}, .loop = true});
}

void BumpOnChange(Ref<ui::Text> label) {
    const engine::Curve bump{{0, 1}, {0.08F, 1.3F, Ease::Out}, {0.36F, 1, Ease::OutBack}};
    const auto animator = Animate(label->GetNode(), {.tracks = {{"", animate::Scale, bump}}});
    // Otherwise the label would jump once on being shown, before its text has changed.
    animator->SetEnabled(false);
    label->GetNode().Add<TextWatcher>(label, animator);
}

Node Rays(Node parent, float size, Color color) {
    const Node rays = NodeOf(Floating(Named(Picture(parent, sprite::Rays, Vec2(size), color), "Rays")));
    // 360 and 0 are the same angle, so the loop closes smoothly. A full turn in 20 seconds is 18
    // degrees a second.
    Animate(rays, {.tracks = {{"", animate::AngleZ, {{0, 360}, {20, 0}}}}, .loop = true});
    return rays;
}

Node Sparkles(Node parent, float reach, Color color) {
    const Node node = Floating(parent.AddChild("Sparkles"));
    // Scatter and gravity both grow with `reach`, so a large burst keeps the shape of a small one:
    // a reach of 200 gives a gravity of -100. With no rate set here, only the burst is asked for.
    node.Add<engine::Particles>(engine::Particles::Style{.sprite = sprite::Sparkle,
                                                         .colors = {color, color, theme::White},
                                                         .burst = 22,
                                                         .lifetime = 0.9F,
                                                         .size = 38,
                                                         .scatter = {reach, reach, 0},
                                                         .gravity = {0, -reach / 2, 0},
                                                         .spin = 200,
                                                         .unscaledTime = true});
    return node;
}

Node Confetti(Node parent) {
    const Node node = Put(Floating(parent.AddChild("Confetti")), anchor::Top);
    // The burst fills the air at once and the rate keeps it filled: 16 a second living 3.6 seconds
    // make about 58 flakes. The area is as wide as the canvas, even if the parent is narrower.
    node.Add<engine::Particles>(
        engine::Particles::Style{.sprite = sprite::Confetti,
                                 .colors = {theme::Coral, theme::Gold, theme::Mint, theme::Blue},
                                 .burst = 40,
                                 .rate = 16,
                                 .lifetime = 3.6F,
                                 .size = 12,
                                 .area = {ui::CanvasSize.x, 60, 0},
                                 .velocity = {0, -170, 0},
                                 .scatter = {70, 110, 0},
                                 .gravity = {0, -60, 0},
                                 .spin = 320,
                                 .unscaledTime = true});
    return node;
}

Node Spinner(Node parent) {
    const Node spinner = NodeOf(Named(Picture(parent, sprite::Spinner), "Spinner"));
    spinner.Add<AdLoadingEffect>({spinner});
    return spinner;
}

} // namespace scenes::widgets
