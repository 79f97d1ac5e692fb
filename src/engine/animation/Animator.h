#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    void OnCreate() override;
    void OnEnable() override;

    /// For the frame loop.
    static void AdvanceAll();

    float speed = 1;
    /// Goes on while the game is paused.
    bool unscaledTime = false;

private:
    class DeactivationWatch;

    struct Integer {
        std::string name;
        int value = 0;
    };

    /// One stay in a state.
    struct Playback {
        std::size_t state = 0;
        double time = 0;
        /// When the present pass through the clip began.
        double passStart = 0;
        /// The events up to this time of the pass have fired.
        float firedUntil = -1;
        bool posed = false;
        bool finished = false;
    };

    bool HasStates() const;
    void Reset();
    void Enter(std::size_t state);
    void Enter(std::string_view stateName);

    // These run game code, and give false when that has cut the playback short.
    bool Pose(float clipTime);
    bool FireEvents(float clipTime);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Integer> integers_;
    Playback playback_;
    unsigned playbackCount_ = 0;
    /// Of the present clip.
    float length_ = 0;
    std::vector<Node> trackNodes_;
};

} // namespace engine
