/*
 * Drives the player's racket through a match, moved either by the player or by the auto-play.
 * OnFrame moves it and works out the swing's power and curve; OnLateFrame then tests for contact
 * and strikes the ball. The flag servePosMove links the two: while it is set, touching the ball
 * does nothing.
 */
#include "match/racket/RacketPlay.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/data/Data.h"
#include "match/ball/BallBase.h"
#include "match/control/PlayGameController.h"
#include "match/opponent/EnemyAI.h"
#include "match/stats/OperationMonitor.h"

void RacketPlay::Connect(Ref<PlayGameController> controller) {
    gameControllerBase = gameController = controller;
}

void RacketPlay::Connect(DeveloperControls controls) {
    developer = controls;
    developer.aiNumberDropdown->SetOptions(EnemyAI::RowTexts());
    // Set before the listener is added, so filling in the stored row does not itself run AIChenge.
    developer.aiNumberDropdown->SetValue(*aiNumberCheck);
    developer.aiNumberDropdown->onValueChanged.Add(Bind(this, &RacketPlay::AIChenge));
    developer.playerAIToggle->onValueChanged.Add(Bind(this, &RacketPlay::PlayerAIChenge));
}

void RacketPlay::OnStart() {
    playerAI = false;
    RacketParaSet();
    playerRacketId = Data::UseRacket();
    Initialize();
}

void RacketPlay::StartSet() {
    servePosCheck = false;
    AIStartSet();
    // Blocks Hit until the next unpaused OnFrame works the flag out afresh.
    servePosMove = true;
    PlayerRacket::StartSet();
}

void RacketPlay::OnFrame() {
    if (gameController->pause || *GameControllerBase::gameEnd) {
        return;
    }
    if (playerAI && !gameController->serveInterval) {
        AIMove(gameController->serverIsPlayer());
    } else {
        MoveCheck();
    }
    PlayerRacket::OnFrame();

    servePosMove = gameController->serveInterval && gameController->serverIsPlayer();
    // While the player waits to serve, the swing is dropped and no power or curve is worked out.
    if (servePosMove) {
        ForgetSwing();
        return;
    }
    RacketRotation(racketPosition, chaseMoveCheck);
    PowerCalculation();
    CurveCalculation();
}

void RacketPlay::OnLateFrame() {
    if (gameController->pause || *GameControllerBase::gameEnd) {
        return;
    }
    if (BallCollisionCheck()) {
        Hit();
    }
    HitMoveCheck();
}

void RacketPlay::Hit() {
    if (!ball->MayBeHitBy(isPlayer1) || servePosMove) {
        return;
    }
    // Read before the hit, so the statistics go by the state in which the ball was struck. False
    // means that this hit is the serve itself.
    const bool served = gameController->serve;
    const auto autoPlay = [this] { AIHit(); };
    // The hit comes first in the condition, so the ball is struck even without a monitor.
    if (PlayerRacketHit(served, autoPlay, playerAI) && operationMonitor) {
        operationMonitor->RallyAdd();
        if (served) {
            operationMonitor->ServeReturnAdd();
        } else {
            operationMonitor->ServeAdd();
        }
    }
    CameraReset();
}

void RacketPlay::AIChenge(int rowNumber) {
    // What gets stored below is aiNumber as AISet leaves it, not the argument.
    AISet(rowNumber);
    *aiNumberCheck = aiNumber;
    if (developer.aiStyleText) {
        developer.aiStyleText->SetText(AIParameter::LevelPlayStyle(ai->enemyMst->level));
    }
}

void RacketPlay::PlayerAIChenge(bool on) {
    *aiCheck = playerAI = on;
    AIChenge(*aiNumberCheck);
}
