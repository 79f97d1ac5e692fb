// The player's shot: from the contact to the opponent hearing of it. The formulas are in ShotModel.

#include "match/ball/BallBase.h"
#include "match/control/GameControllerBase.h"
#include "match/opponent/EnemyRacket.h"
#include "match/racket/PlayerRacket.h"
#include "match/stats/OperationMonitor.h"

namespace {

constexpr float UsualStaminaCost = 1;
constexpr float HardBallStaminaCost = 10;
constexpr float TrailSecondsPerSpeed = 0.1F;

/// The slide that bends the ball: its angle to the hit's direction, and how far it may lead.
constexpr float SmallestCurveAngle = 50;
constexpr float LargestCurveAngle = 100;
constexpr float LongestCurveSlide = 1.5F;
constexpr float CurvePerMetre = 0.001F;

} // namespace

bool PlayerRacket::PlayerRacketHit(bool serve, const Action& action, bool playerAI) {
    if (gameControllerBase->pause || !ball->MayBeHitBy(isPlayer1) || gameControllerBase->serveInterval) {
        return false;
    }
    // In a rally the touch alone is enough. A serve by finger also needs some movement in z among
    // the remembered frames, and otherwise the ball is left alone and `playerShot` becomes false.
    gameControllerBase->playerShot = serve || playerAI || difference.z != 0;
    if (!gameControllerBase->playerShot) {
        return false;
    }

    // Read before `PlayShot` overwrites the flag with this shot's own.
    const bool incomingWasHard = ball->smashCheck;
    // Comes before `ChooseShot`, because a cut rewrites the `addPower` that the shot is made from.
    BeginShot(serve);
    ShotModel::Shot shot;
    if (!playerAI) {
        shot = ChooseShot(serve);
        hitNumber = shot.kind;
        ball->curvePower = 0;
    }
    resultPower = shot.velocity;
    engine::Invoke(action);

    // A serve is never treated as a smash here, whatever kind `ChooseShot` gave it.
    const bool smash = serve && !playerAI && shot.kind == HitNumber::Smash;
    PlayShot(shot, smash);
    StaminaDown(incomingWasHard ? HardBallStaminaCost : UsualStaminaCost);

    // The contact point and the swing's direction are what `CurveCalculation` measures the later
    // slide against.
    curveCheckStartPosition = racketPosition;
    hitAngle = GetAgnle(oldPosition, racketPosition);
    if (cutCheck) {
        ball->SetBoundCutPower(ShotModel::CutKick(hitAngle, spin, !serve) * Vec3(1, 1, Forward()));
    }
    PlayHitSound(smash);
    chaseMoveCheck = true;
    return true;
}

void PlayerRacket::BeginShot(bool serve) {
    // Only the newest frame decides. A racket that moved 0.3 forwards and is being drawn back by
    // 0.05 at the contact plays a cut, although `difference` still holds the forward movement.
    cutCheck = racketPosSave.front().z < 0;
    if (cutCheck) {
        addPower = ShotModel::CutSwing(addPower, ball->Position().x);
    }
    if (operationMonitor) {
        operationMonitor->SpinCheckSet();
        operationMonitor->CrossHit(ball->Position().x);
        if (cutCheck) {
            operationMonitor->SpinChenge(OperationMonitor::Cut);
        }
    }
    if (serve) {
        FadeLandingMark();
    }
}

ShotModel::Shot PlayerRacket::ChooseShot(bool serve) const {
    const ShotModel::Stroke stroke{.swing = addPower,
                                   .ballPosition = ball->Position(),
                                   .scatter = DrawScatter(),
                                   .power = power,
                                   .powerRank = powerRank};
    return serve ? shotModel.Rally(stroke) : shotModel.Serve(stroke, ball->serveThrow);
}

void PlayerRacket::PlayShot(const ShotModel::Shot& shot, bool smash) {
    // Shots are computed for the near half. The z must be turned round before `StrikeBall`, which
    // sends `resultPower` to the ball.
    resultPower.z *= Forward();
    ball->downForce = shot.downForce;
    ball->cutForce = shot.cutForce * Forward();
    // A cut marks the ball just as a smash does, so the flag alone does not tell the two apart.
    ball->smashCheck = smash || cutCheck;
    StrikeBall();
    ball->hitIsPlayer1 = isPlayer1;
    ball->TrailSet(true, std::abs(resultPower.z) * TrailSecondsPerSpeed, BallBase::GradientFor(smash, cutCheck));
}

void PlayerRacket::CurveCalculation() {
    // The slide counts only while this racket was the last to hit the ball.
    if (ball->hitIsPlayer1 != isPlayer1) {
        isCurve = false;
        return;
    }
    curveAngle = GetCurveAgnle(curveCheckStartPosition, Position());
    // After a hit straight ahead at 0 degrees, a slide of 0.3 sideways and 0.1 forwards lies at
    // about 72 degrees, so it bends the ball. Simply following through stays near 0 and does not.
    const float turn = std::abs(curveAngle - hitAngle);
    // Renewed every second frame.
    isCurve = !isCurve && turn >= SmallestCurveAngle && turn <= LargestCurveAngle;

    const float slideX = Position().x - curveCheckStartPosition.x;
    // Returning here leaves `curvePower` as it was, so a bend already given is not taken back.
    if (!isCurve || std::abs(slideX) > LongestCurveSlide) {
        return;
    }
    const float curve = slideX * spin * CurvePerMetre;
    ball->curvePower = -curve * Forward();
    if (operationMonitor && curve != 0) {
        operationMonitor->SpinChenge(curve > 0 ? OperationMonitor::CurveRight : OperationMonitor::CurveLeft);
    }
}

void PlayerRacket::HitMoveCheck() {
    // The report is taken first, so it is used up even when there is no opponent to tell.
    if (TakeHitReport() && enemy) {
        enemy->MoveCheck(ballPosCheck, ballHitPos, resultPower, hitNumber, cutCheck);
    }
}
