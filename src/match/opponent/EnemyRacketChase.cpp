// The opponent's run for the player's ball.

#include "engine/core/Random.h"
#include "match/ball/BallBase.h"
#include "match/ball/BallLine.h"
#include "match/opponent/EnemyAI.h"
#include "match/opponent/EnemyRacket.h"

namespace {

/// Runs longer than these, back and to the side, are twice as tiring.
constexpr float LongRunBack = 1;
constexpr float LongRunAside = 0.8F;
constexpr float StaminaPerFrame = 0.1F;

/// Once the ball is this low the chase peters out.
constexpr float LostBallHeight = 0.7F;
constexpr float SlowingPerFrame = 0.1F;
/// A tired opponent keeps at least this share of its speed.
constexpr float SlowestShare = 0.5F;

} // namespace

void EnemyRacket::MoveCheck(Vec3 movePos, Vec3 hitPos, Vec3 shotPower, HitNumber hitNumber, bool cutCheck) {
    if (!modelChild || (trainingEnemy && !rallyTraining)) {
        return;
    }
    moveSideShake = decideHitCheck = false;

    const Vec3 own = Position();
    const float toZ = ExpectedDepth(hitPos, shotPower, hitNumber, cutCheck);
    const float toX = BallLineX(hitPos, movePos, toZ - ball->Position().z) + ExpectedKick();
    const float runAside = std::abs(toX - own.x);
    moveGive = runAside > distanceGiveUp || !std::isfinite(toZ);
    if (moveGive) {
        SetMotion(MotionNumber::Idle);
        return;
    }

    moveFromPos = own;
    moveToPos = {toX, defaultRacketPosition.y, toZ};
    moveSpeedChenge = 1;
    moveTime = 0;
    curveMove = false;
    moveBack = own.z + LongRunBack < toZ;
    moveSideShake = runAside >= LongRunAside;
    moveStartCheck = true;
    cutLeft = toX >= own.x;
    SetMotion(cutLeft ? MotionNumber::RunRight : MotionNumber::RunLeft);
}

/// A guess at where the ball can be met after its bounce: the faster and the higher the shot, the farther back.
float EnemyRacket::ExpectedDepth(Vec3 hitPos, Vec3 shotPower, HitNumber hitNumber, bool cutCheck) const {
    const float forSpeed = (shotPower.z + hitPos.z) / 2.5F + 0.4F;
    const float forHeight = (hitPos.y - 0.4F + std::abs(shotPower.y)) / 13;
    const float depth = forSpeed + forHeight + (cutCheck ? 0.3F : 0);
    switch (hitNumber) {
    case HitNumber::Stop:
        return depth - 0.2F;
    case HitNumber::DropShot:
        return depth + 0.8F + (ball->cutForce != 0 ? 0.2F : 0);
    case HitNumber::Drive:
        return depth + 0.2F;
    default:
        return depth;
    }
}

/// How far a side cut is expected to jump. The weaker the opponent, the worse it reads that.
float EnemyRacket::ExpectedKick() const {
    constexpr float KickDistance = 0.3F;
    constexpr float PerfectRead = 100;

    const float kick = KickDistance * glm::sign(ball->BoundCutPower().x);
    const float cutTake = aI->enemyMst->cutTake;
    if (cutTake == PerfectRead) {
        return kick;
    }
    const float error = (PerfectRead - engine::Random::Range(cutTake, PerfectRead)) / PerfectRead;
    return kick + kick * (engine::Random::Coin() ? -error : error);
}

void EnemyRacket::RallyMove() {
    if (!moveStartCheck) {
        return;
    }
    const Vec3 ballPosition = ball->Position();
    if (ballPosition.y <= LostBallHeight) {
        moveSpeedChenge = engine::Clamp01(moveSpeedChenge - SlowingPerFrame);
    }
    const float speed = moveBack ? moveSpeedhalf : moveSpeed;
    const float freshness = std::clamp(stamina / maxStamina, SlowestShare, 1.0F);
    moveTime += moveSpeedChenge * speedMathf * Time::Delta() * speed * freshness;

    const bool followsCurve = ball->curvePower != 0 && ballPosition != checkpos;
    if (followsCurve) {
        FollowCurve(ballPosition);
    } else if (!curveMove) {
        PlaceOnRun(moveToPos.x, moveTime);
    }
    checkpos = ballPosition;

    if (moveTime < 1) {
        const float drain = moveBack || moveSideShake || followsCurve ? 2 : 1;
        stamina = std::max(stamina - StaminaPerFrame * drain, LeastStamina);
    }
}

void EnemyRacket::FollowCurve(Vec3 ballPosition) {
    constexpr float MostFramesAhead = 10;
    constexpr float ShortRun = 0.3F;

    curveMove = true;
    curveFromPos = checkpos;
    curveToPos = ballPosition;
    const Vec3 step = curveToPos - curveFromPos;
    const float framesToGo = step.z == 0 ? 0 : (Position().z - ballPosition.z) / step.z;
    const float toX = curveFromPos.x + step.x * std::clamp(framesToGo, 0.0F, MostFramesAhead);

    // A longer way than the planned one takes longer.
    const float plannedRun = std::abs(moveFromPos.x - moveToPos.x);
    const float run = std::abs(moveFromPos.x - toX);
    const float progress = plannedRun > ShortRun ? moveTime * plannedRun / run : moveTime;
    PlaceOnRun(toX, std::isnan(progress) ? 0 : progress);
}

void EnemyRacket::PlaceOnRun(float toX, float progress) const {
    GetNode().SetPosition({engine::Lerp(moveFromPos.x, toX, progress), defaultRacketPosition.y,
                           engine::Lerp(moveFromPos.z, moveToPos.z, progress)});
}
