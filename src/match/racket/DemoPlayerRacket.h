#pragma once

#include "match/racket/PlayerRacket.h"

#include <string>

class TrainingGameController;

/// The racket of the lessons' demonstrations. An animator moves it, and its shots come of that movement just as a
/// finger's would.
class DemoPlayerRacket final : public PlayerRacket {
public:
    using PlayerRacket::PlayerRacket;

    void Connect(Ref<TrainingGameController> controller);

    /// The trigger that the next `StartSet` fires.
    void SetAnimatorName(std::string trigger) { animatorName = std::move(trigger); }
    /// Plays the demonstration from its beginning.
    void StartSet() override;

    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

    Ref<engine::Animator> playerAnimator;

private:
    void Hit();

    Ref<TrainingGameController> trainingGameController;
    std::string animatorName = "DemoRacket_1";
};
