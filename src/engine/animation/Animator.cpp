/*
 * Plays the states of a controller, applying curves to nodes and firing events as time passes.
 * `AdvanceAll` feeds each live animator its time; `Advance` poses, fires events and then loops,
 * finishes or enters the next state. Tracks and events run game code that may change the state, so
 * every `Enter` raises `playbackCount_`, by which `Pose` and `FireEvents` notice that their
 * playback is over.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

/// Resets an animator when the node is deactivated, which a disabled animator would not hear of by itself.
class Animator::DeactivationWatch final : public Component {
public:
    explicit DeactivationWatch(Ref<Animator> animator) : animator_(animator) {}

    void OnDisable() override { animator_->Reset(); }

private:
    Ref<Animator> animator_;
};

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    Reset();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // `Reset` also forgets the integers but applies no pose; `Restart` does that at once.
    Reset();
    Restart();
}

void Animator::SetInteger(std::string_view parameter, int value) {
    auto integer = std::find_if(integers_.begin(), integers_.end(),
                                [parameter](const Integer& each) { return each.name == parameter; });
    if (integer == integers_.end()) {
        // A new parameter starts at 0, so setting an unknown one to 0 counts as no change and
        // triggers no transition.
        integer = integers_.insert(integer, {std::string(parameter)});
    }
    if (std::exchange(integer->value, value) == value || !HasStates()) {
        return;
    }
    // The first matching transition wins, whatever the present state is. The new state's pose
    // waits for the next `Advance`.
    for (const AnimatorController::Transition& transition : controller_->transitions) {
        if (transition.parameter == parameter && transition.value == value) {
            Enter(transition.state);
            return;
        }
    }
}

int Animator::GetInteger(std::string_view parameter) const {
    for (const Integer& integer : integers_) {
        if (integer.name == parameter) {
            return integer.value;
        }
    }
    return 0;
}

void Animator::SetTrigger(std::string_view parameter) {
    if (!HasStates()) {
        return;
    }
    for (const AnimatorController::Transition& transition : controller_->transitions) {
        if (transition.parameter == parameter) {
            Enter(transition.state);
            return;
        }
    }
}

void Animator::Restart() {
    if (HasStates()) {
        Enter(playback_.state);
        Pose(0);
    }
}

std::string_view Animator::StateName() const {
    return HasStates() ? controller_->states[playback_.state].name : std::string_view();
}

float Animator::NormalizedTime() const {
    // `time` runs on through loops and past the end, so two and a half passes give 2.5. A clip
    // without length counts as played through.
    return length_ > 0 ? static_cast<float>(playback_.time / length_) : 1;
}

void Animator::Advance(float seconds) {
    if (!HasStates()) {
        return;
    }
    // Negative time counts as none, so a negative `speed` holds the clip instead of playing it
    // backwards.
    playback_.time += std::max(seconds, 0.0F);
    while (!playback_.finished) {
        // For a looping clip of length 1 at 0.8, advancing by 0.5 makes the time 1.3 and the
        // overshoot 0.3. The first round poses at 1 and fires the events after 0.8 up to 1. The
        // pass then starts at 1, and the second round poses at 0.3 and fires the events from 0 to
        // 0.3.
        const double overshoot = playback_.time - playback_.passStart - length_;
        const auto clipTime = static_cast<float>(length_ + std::min(overshoot, 0.0));
        // Once game code has entered another state, the locals here describe the old one, so the
        // rest waits for the next call.
        if (!Pose(clipTime) || !FireEvents(clipTime) || overshoot < 0) {
            return;
        }
        const AnimatorController::State& state = controller_->states[playback_.state];
        const bool tookTime = length_ > 0;
        if (!state.next.empty()) {
            Enter(state.next);
            // `Enter` has set the time to 0; the surplus carries over, so chained states do not
            // lose part of a frame.
            playback_.time = overshoot;
            // Empty states that lead to each other would never use the time up.
            if (!tookTime) {
                Pose(0);
                return;
            }
        } else if (state.clip.loop && tookTime) {
            playback_.passStart += length_;
            // Below zero, so that an event at time 0 fires in every pass.
            playback_.firedUntil = -1;
        } else {
            playback_.finished = true;
        }
    }
}

void Animator::OnCreate() {
    // A component of its own, because the animator's `OnDisable` would also run when only the
    // animator is disabled, and then the pose has to be held.
    GetNode().Add<DeactivationWatch>(this);
}

void Animator::OnEnable() {
    // `posed` is false after a reset, so an activated node shows its first pose straight away; an
    // animator that was merely disabled keeps the pose it had.
    if (HasStates() && !playback_.posed) {
        Pose(0);
    }
}

void Animator::AdvanceAll() {
    for (Animator* animator : Scene::Live<Animator>()) {
        // Advancing one animator can run game code that disables another further on in the list.
        if (animator->IsLive()) {
            const float seconds = animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
            Log::Guarded([&] { animator->Advance(seconds * animator->speed); });
        }
    }
}

bool Animator::HasStates() const {
    return controller_ && !controller_->states.empty();
}

void Animator::Reset() {
    integers_.clear();
    Enter(0);
}

void Animator::Enter(std::size_t state) {
    ++playbackCount_;
    playback_ = {.state = state};
    length_ = HasStates() ? controller_->states[state].clip.Length() : 0;
    // The cached nodes belong to the old clip's track paths.
    trackNodes_.clear();
}

void Animator::Enter(std::string_view stateName) {
    const std::vector<AnimatorController::State>& states = controller_->states;
    const auto found =
        std::find_if(states.begin(), states.end(), [stateName](const auto& state) { return state.name == stateName; });
    if (found == states.end()) {
        // `SetInteger` has stored its value by now, so setting the same value again returns early
        // and does not throw.
        throw std::logic_error(Format("the animator has no state \"{0}\"", stateName));
    }
    Enter(static_cast<std::size_t>(found - states.begin()));
}

bool Animator::Pose(float clipTime) {
    // The copy keeps the clip alive should a track swap the controller.
    const auto controller = controller_;
    const std::vector<AnimationClip::Track>& tracks = controller->states[playback_.state].clip.tracks;
    const unsigned playback = playbackCount_;
    playback_.posed = true;
    trackNodes_.resize(tracks.size());
    // A track may enter another state, which clears `trackNodes_`; the count has to be checked
    // before the next index is used.
    for (std::size_t i = 0; i < tracks.size() && playback == playbackCount_; ++i) {
        // A path that found nothing is looked up again at each pose, so a node added later is
        // picked up.
        if (!trackNodes_[i]) {
            trackNodes_[i] = GetNode().Find(tracks[i].path);
        }
        if (trackNodes_[i]) {
            tracks[i].apply(trackNodes_[i], tracks[i].curve.Evaluate(clipTime));
        }
    }
    return playback == playbackCount_;
}

bool Animator::FireEvents(float clipTime) {
    const auto controller = controller_;
    const unsigned playback = playbackCount_;
    // Moved forward before any event fires, as an event that enters a state replaces `playback_`,
    // and a later write would spoil the new one.
    const float firedUntil = std::exchange(playback_.firedUntil, clipTime);
    for (const AnimationClip::Event& event : controller->states[playback_.state].clip.events) {
        // Open below and closed above: an event at exactly `clipTime` fires now and not again in
        // the next step.
        if (event.time > firedUntil && event.time <= clipTime && playback == playbackCount_) {
            Log::Guarded([&] { event.fire(GetNode()); });
        }
    }
    return playback == playbackCount_;
}

} // namespace engine
