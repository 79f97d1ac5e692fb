#pragma once

// Small motions and celebrations. Each starts when its node is shown, and goes on while the game is paused.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "scenes/kit/Basics.h"

namespace scenes::widgets {

/// Plays the clip on the node.
Ref<engine::Animator> Animate(Node node, engine::AnimationClip clip);

/// The exception: this one stands still with a pause, as the game's own timers do.
Ref<engine::Animator> AnimateInGameTime(Node node, engine::AnimationClip clip);
/// The node springs up from nothing.
Ref<engine::Animator> PopIn(Node node);
/// The node swells and shrinks gently, to draw the eye.
Ref<engine::Animator> Pulse(Node node);
/// The label jumps whenever its text is replaced by another.
void BumpOnChange(Ref<ui::Text> label);

/// Slowly turning rays, for behind a prize. They float in the middle of their parent, so add them before the prize.
Node Rays(Node parent, float size, Color color = theme::Gold);
/// A burst of sparkles from the middle of the parent, flying about as far as `reach`.
Node Sparkles(Node parent, float reach, Color color = theme::Gold);
/// Confetti falling from the top of the parent.
Node Confetti(Node parent);
/// The turning spokes that say to wait.
Node Spinner(Node parent);

} // namespace scenes::widgets
