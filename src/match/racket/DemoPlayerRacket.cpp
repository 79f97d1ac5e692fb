/*
 * Turns the movement of an animated node into a swing and a shot. Each frame compares the node's
 * position with that of the frame before and measures the swing from it, while each fixed step
 * tests the hit box and strikes with the latest measurement.
 */
#include "match/racket/DemoPlayerRacket.h"

#include "engine/animation/Animator.h"
#include "foundation/data/Data.h"
#include "match/ball/BallBase.h"
#include "match/master/MstData.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"

void DemoPlayerRacket::Connect(Ref<TrainingGameController> controller) {
    gameControllerBase = trainingGameController = controller;
}

void DemoPlayerRacket::OnStart() {
    racketPosition = Position();
    oldPosition = startRacketPosition + Vec3(0, 0, 0.1F);

    // The demonstrations are timed for the starter racket, whichever one is shown.
    const RacketModelData& starter = MstData::RacketMsts().front();
    // The ranks must stand before `Initialize`, which fills the stamina from `staminaRank` and
    // derives power, spin and scatter from the others.
    powerRank = starter.power;
    spinRank = starter.spin;
    staminaRank = starter.stamina;
    controlRank = starter.control;
    playerRacketId = Data::UseRacket();
    Initialize();
}

void DemoPlayerRacket::StartSet() {
    GetNode().SetActive(false);
    GetNode().SetActive(true);
    playerAnimator->SetTrigger(animatorName);
    PlayerRacket::StartSet();
}

void DemoPlayerRacket::OnFrame() {
    oldPosition = std::exchange(racketPosition, Position());
    PlayerRacket::OnFrame();
    RacketRotation(GetNode().LocalPosition(), false);
    PowerCalculation();
    CurveCalculation();
}

void DemoPlayerRacket::OnFixedStep() {
    if (BallCollisionCheck()) {
        Hit();
    }
}

void DemoPlayerRacket::Hit() {
    constexpr float SmashSwing = 1.6F;

    if (!ball->MayBeHitBy(isPlayer1)) {
        return;
    }
    if (TutorialCheck::Lesson() == TutorialCheck::TutorialMenu::Smash) {
        // Replaces the measured forward speed for this shot alone, as the next frame's
        // `PowerCalculation` overwrites it.
        addPower.z = SmashSwing;
    }
    PlayerRacketHit(!*TutorialCheck::ServeTutorial, nullptr, false);
}
