// The opponent's set-up, its frame and its serve. Its running is in EnemyRacketChase.cpp, and its shots in
// EnemyRacketShot.cpp.

#include "match/opponent/EnemyRacket.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "match/ball/BallBase.h"
#include "match/camera/CameraMove.h"
#include "match/control/PlayGameController.h"
#include "match/opponent/EnemyAI.h"
#include "match/racket/PlayerRacket.h"

namespace {

/// How near the ball is when the shot is decided.
constexpr float ServeReach = 0.4F;
constexpr float RallyReach = 0.7F;

} // namespace

EnemyRacket::EnemyRacket(View view, Ref<EnemyAI> ai, Swings swings)
    : RacketBase(view), aI(ai), swings(std::move(swings)) {
    isPlayer = false;
}

void EnemyRacket::Connect(Ref<PlayGameController> controller) {
    // Both references name the same controller: `gameController` for what only this racket reads,
    // `gameControllerBase` for the common flags.
    gameControllerBase = gameController = controller;
}

void EnemyRacket::Connect(DeveloperControls controls) {
    developer = controls;
    developer.aiNumberDropdown->SetOptions(EnemyAI::RowTexts());
    developer.aiNumberDropdown->SetValue(aiNumber);
    // Added after the value is set, so filling the list for the first time cannot reach `AIChenge`
    // and overwrite `setNumber`.
    developer.aiNumberDropdown->onValueChanged.Add(Bind(this, &EnemyRacket::AIChenge));
}

void EnemyRacket::OnStart() {
    if (!trainingEnemy) {
        // `player` must be set before this runs. In training, `aimObje` is not touched here.
        aimObje = player->GetNode();
    }
    Initialize();
}

void EnemyRacket::Initialize() {
    if (*aiNumberSet) {
        aiNumber = *setNumber;
    }
    GetNode().SetPosition(startRacketPosition);
    ballHitPos = startRacketPosition;
    AISet(aiNumber);
    // Follows `AISet`, which sets `staminaRank` but leaves the stamina itself alone.
    FillStamina();
}

// The number has to go in before `AIInstance`, which takes up its row; only then may `enemyMst` be
// read. `aiNumber` is not written here, so callers keep it themselves.
void EnemyRacket::AISet(int rowNumber) {
    aI->SetEnemyNumber(rowNumber);
    aI->AIInstance();
    const EnemyMst& row = *aI->enemyMst;

    level = row.level;
    moveSpeed = row.moveSpeed;
    // Grows with the level: half of `moveSpeed` at level 1, the same at level 2, double at level
    // 4.
    moveSpeedhalf = moveSpeed * static_cast<float>(level) / 2;
    distanceGiveUp = row.distanceGiveUp;
    // With 0 percent no roll can fall below the limit, so training shots get neither curve nor
    // cut.
    curvePercent = *GameControllerBase::Training ? 0 : row.curvePercent;
    cutParcent = *GameControllerBase::Training ? 0 : row.cutParcent;
    staminaRank = row.stamina;
    powerRank = row.power;
    spinRank = row.spin;
    controlRank = row.control;

    LoadModel(row.racketNumber, row.materialNumber + 1);
    swings.racketAnimation->SetController(isRacketPen ? swings.penAnimator : swings.shakeAnimator);
    // `StartSet` puts `zAngle` back on the model, so it is cleared along with the model's own
    // rotation.
    zAngle = 0;
    modelChild.SetLocalPosition(Vec3(0));
    modelChild.SetLocalEulerAngles(Vec3(0));
}

void EnemyRacket::AIChenge(int rowNumber) {
    *setNumber = aiNumber = std::clamp(rowNumber, 0, aI->AIParaCount() - 1);
    AISet(aiNumber);
    if (developer.aiStyleText) {
        developer.aiStyleText->SetText(AIParameter::LevelPlayStyle(level));
    }
}

// Clears the chase, the decision and the spin of the last rally, so that nothing half finished
// carries over. The racket then waits at its start for the gate.
void EnemyRacket::StartSet() {
    gameControllerBase->playerShot = false;
    chaseMoveCheck = moveStartCheck = moveGive = moveBack = irregularBound = false;
    decideHitCheck = isCut = isCurve = false;
    moveTime = intervalWaitTime = 0;
    nonSmashCount = 0;
    moveFromPos = moveToPos = defaultRacketPosition;

    chaseStartPos = Vec3(0);
    GetNode().SetPosition(startRacketPosition);
    Roll();
    if (modelChild) {
        modelChild.SetLocalEulerAngles({0, 0, zAngle});
    }
    // The row is missing until the first `AISet`, and this check lets a set start before that.
    if (aI->enemyMst != nullptr && !trainingEnemy) {
        serveHitPosX = aI->ServeMovePosX(player->Position());
    }
    StartRoutine(RestAfter(0));
}

void EnemyRacket::OnFrame() {
    if (gameController->pause || *GameControllerBase::gameEnd) {
        return;
    }
    if (gameController->serveInterval) {
        WaitForGate();
    } else if (!gameController->serve) {
        PrepareServe();
    } else if (!ball->rallyEnd && gameController->playerShot && !moveGive) {
        // The run comes first, so the decision measures the gap from this frame's position. A ball
        // given up gets neither.
        RallyMove();
        DecideHitCheck(RallyReach);
    }
    Roll();
}

void EnemyRacket::WaitForGate() {
    GetNode().SetPosition(startRacketPosition);
    const auto motion = static_cast<MotionNumber>(swings.racketAnimation->GetInteger(MotionParameter));
    // Only an idle racket is set running, so a motion already under way is left alone.
    if (!gameController->serverIsPlayer() && motion == MotionNumber::Idle) {
        SetMotion(MotionNumber::RunLeft);
    }
}

void EnemyRacket::PrepareServe() {
    constexpr float SecondsToTakePosition = 0.5F;

    if (gameController->serverIsPlayer()) {
        // Shadows the waiting ball at half its offset: a ball at x 0.4 draws the racket to 0.2.
        SlideTo(ball->Position().x / 2);
        return;
    }
    intervalWaitTime += Time::Delta();
    if (intervalWaitTime < SecondsToTakePosition) {
        SlideTo(serveHitPosX);
    } else {
        StepTowardsNet();
        DecideHitCheck(ServeReach);
    }
}

// A step per frame, not per second: a `moveSpeed` of 1.5 moves it 0.03 a frame. `MoveTowards`
// stops at `x` without overshooting.
void EnemyRacket::SlideTo(float x) const {
    constexpr float StepPerSpeed = 0.02F;

    Vec3 position = Position();
    position.x = engine::MoveTowards(position.x, x, moveSpeed * StepPerSpeed);
    GetNode().SetPosition(position);
}

void EnemyRacket::StepTowardsNet() const {
    // The net lies towards smaller z, so the step is negative.
    constexpr Vec3 Step{0, 0, -0.1F};
    GetNode().SetPosition(Position() + Step);
}

void EnemyRacket::Roll() {
    RacketRotation(GetNode().LocalPosition(), false);
}

void EnemyRacket::SetMotion(MotionNumber motion) const {
    swings.racketAnimation->SetInteger(MotionParameter, static_cast<int>(motion));
}

Routine EnemyRacket::RestAfter(float seconds) {
    co_await engine::Wait(seconds);
    SetMotion(MotionNumber::Idle);
}

void EnemyRacket::OnTriggerEnter(Node other) {
    if (other.Tag() == BallBase::BallTag) {
        // Cleared even if `EnemyRacketHit` then refuses the ball, so `OnFrame` stops the chase
        // once the ball has reached the racket.
        gameControllerBase->playerShot = false;
        EnemyRacketHit();
    }
}

void EnemyRacket::OnTriggerExit(Node other) {
    constexpr Vec3 Topspin{0, 0, -0.5F};

    if (other.Tag() == BallBase::BallTag) {
        ball->RotateChenge(Topspin);
    }
}

void EnemyRacket::OnLateFrame() {
    if (!TakeHitReport()) {
        return;
    }
    player->AIMoveCheck(ballPosCheck, ballHitPos);
    if (mainCamera) {
        // Shots towards the player have a negative z, and the camera gets the size alone: -4
        // becomes 4.
        const float racketPower = *CameraMove::PowerCheckIsRacket ? powerRank : std::abs(resultPower.z);
        mainCamera->MoveCheck(ballPosCheck, ballHitPos, resultPower, GetAgnle(Vec3(0), resultPower), isCurve,
                              ball->curvePower, racketPower);
    }
}
