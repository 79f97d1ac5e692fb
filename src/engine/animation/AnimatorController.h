#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The states that an `Animator` can be in, and what leads from one to another. It starts in the first.
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClip clip;
        /// The state that follows once the clip has played through; none to stay.
        std::string next;
    };

    /// Leads to a state from wherever the animator is: when a trigger fires, or when an integer takes the value.
    struct Transition {
        std::string parameter;
        /// Not read for a trigger.
        int value = 0;
        std::string state;
    };

    /// A controller with this clip as its only state.
    static std::shared_ptr<const AnimatorController> Of(AnimationClip clip);

    std::vector<State> states;
    std::vector<Transition> transitions;
};

} // namespace engine
