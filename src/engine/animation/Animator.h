#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

namespace engine {

struct AnimatorController;

/// Plays a controller's states on its node, after the routines of each frame. Disabling it holds the pose and the
/// position in the clip. Deactivating its node resets it: on activation it shows the first pose of the first state.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Starts the controller's first state, even when it is the same controller.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetTrigger(std::string_view parameter);
    /// Plays the present state from its beginning.
    void Restart();

    std::string_view StateName() const;
    /// 1 when the present state's clip has played through once; it goes on counting.
    float NormalizedTime() const;

    /// Moves on by that many seconds and applies the pose, outside the frame loop.
    void Advance(float seconds);

    /// For the frame loop.
    static void AdvanceAll();

    float speed = 1;
    /// Goes on while the game is paused.
    bool unscaledTime = false;
};

} // namespace engine
