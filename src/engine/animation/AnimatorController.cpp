/*
 * Wraps a clip in a controller whose one state has no name, successor or transition.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorController::Of(AnimationClip clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({.clip = std::move(clip)});
    return controller;
}

} // namespace engine
