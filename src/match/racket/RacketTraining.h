#pragma once

#include "match/racket/PlayerRacket.h"

class TrainingGameController;

/// The player's racket in the lessons. Its node needs a trigger, which spins the ball as it leaves.
class RacketTraining final : public PlayerRacket {
public:
    using PlayerRacket::PlayerRacket;

    void Connect(Ref<TrainingGameController> controller);

    void StartSet() override;

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerExit(Node other) override;

private:
    bool IsStopped() const;
    void CheckServePosition();
    void Hit();

    Ref<TrainingGameController> trainingGameController;
    /// The racket cannot hit.
    bool servePosMove = true;
};
