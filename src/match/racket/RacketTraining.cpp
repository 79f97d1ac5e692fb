/*
 * Runs the player's racket in the lessons, with the same split as in a match: movement and swing
 * in OnFrame, contact in OnLateFrame. Here the racket's own position decides whether it may hit,
 * and only in the serve lesson. No statistics are kept.
 */
#include "match/racket/RacketTraining.h"

#include "foundation/data/Data.h"
#include "match/ball/BallBase.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"

void RacketTraining::Connect(Ref<TrainingGameController> controller) {
    gameControllerBase = trainingGameController = controller;
}

void RacketTraining::OnStart() {
    RacketParaSet();
    playerRacketId = Data::UseRacket();
    Initialize();
    if (playerAI) {
        AISet(aiNumber);
    }
}

void RacketTraining::StartSet() {
    servePosMove = true;
    servePosCheck = false;
    PlayerRacket::StartSet();
}

bool RacketTraining::IsStopped() const {
    return trainingGameController->pause || trainingGameController->trainingEnd;
}

void RacketTraining::OnFrame() {
    if (IsStopped()) {
        return;
    }
    // Judged before this frame's move, and read by Hit in OnLateFrame.
    CheckServePosition();
    if (playerAI && !trainingGameController->serveInterval) {
        AIMove(*TutorialCheck::ServeTutorial);
    } else {
        MoveCheck();
    }
    PlayerRacket::OnFrame();
    RacketRotation(racketPosition, chaseMoveCheck);
    PowerCalculation();
    CurveCalculation();
}

/// The serve lesson teaches to draw the racket back first, and not to serve from over the table.
void RacketTraining::CheckServePosition() {
    constexpr float DrawnBackZ = -1.6F;
    constexpr float TooFarInZ = -0.8F;

    if (!*TutorialCheck::ServeTutorial) {
        servePosMove = false;
        return;
    }
    // The first condition latches until StartSet clears it; the second is tested afresh. At z =
    // -1.7 the latch sets and hitting is allowed, at -0.7 it is refused, and back at -0.9 it is
    // allowed again without another draw back.
    servePosCheck = servePosCheck || Position().z <= DrawnBackZ;
    servePosMove = !servePosCheck || Position().z >= TooFarInZ;
}

void RacketTraining::OnLateFrame() {
    if (IsStopped()) {
        return;
    }
    if (BallCollisionCheck()) {
        Hit();
    }
    HitMoveCheck();
}

void RacketTraining::Hit() {
    if (!ball->MayBeHitBy(isPlayer1) || servePosMove) {
        return;
    }
    // Every hit in the serve lesson counts as a serve, and in the other lessons as a rally shot.
    // No auto-play is passed on, even when it moves the racket.
    PlayerRacketHit(!*TutorialCheck::ServeTutorial, nullptr, false);
    CameraReset();
}

void RacketTraining::OnTriggerExit(Node other) {
    // Other nodes may leave the trigger too, and a ball out of play is left alone.
    if (other.Tag() == BallBase::BallTag && ball->play) {
        ball->RotateChenge((shotModel.hitPower + addPower) * mathRotate);
    }
}
