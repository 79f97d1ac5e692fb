/*
 * Derives a racket's effective values from its ranks and stamina, strikes the ball, and rolls the
 * model about the body. Filling, spending and recovering stamina all end in `StatusCheck`, which
 * keeps power, spin and scatter in step with it. `StrikeBall` remembers the contact point, from
 * which `TakeHitReport` later measures the ball's movement. `ChasePosSet` chooses a place for the
 * body, `RacketRotateUpdate` glides it there, and `RacketRotation` rolls the model by its distance
 * from that body.
 */
#include "match/racket/RacketBase.h"

#include "engine/core/Random.h"
#include "engine/physics/Box.h"
#include "foundation/data/Data.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallBase.h"
#include "match/ball/BoundMark.h"
#include "match/master/RacketData.h"
#include "match/master/RacketModelManager.h"

namespace {

constexpr float StaminaPerRank = 50;
constexpr float MostControlLost = 0.9F;
/// The ranks above the first, in steps of five, each add this much.
constexpr float RankStep = 5;
constexpr float PowerPerStep = 0.2F;
constexpr float SpinPerStep = 0.1F;

constexpr float RollPerMetre = -170;
constexpr float LargestRoll = 85;
/// The depth that is neither close to the table nor back from it.
constexpr float StanceDepth = 1.5F;

/// A shake-hand racket rolls more the farther back it is, and a pen-hold one the farther in.
float RollFactor(float depth, bool penHold) {
    if (penHold) {
        const float inwards = StanceDepth - depth;
        // The factor falls steadily with depth: 1.5 at a depth of 1, 1 at 1.5 and -0.5 from 3 on.
        // Beyond 2.5 it is negative, so the model rolls the other way.
        return inwards < -1.5F ? -0.5F : 1 + std::min(inwards, 1.5F);
    }
    const float backwards = depth - StanceDepth;
    // No roll up to a depth of 0.5, then 1 at 1.5 and at most 1.5 from 2 on.
    return backwards < -1 ? 0 : 1 + std::min(backwards, 0.5F);
}

} // namespace

RacketBase::RacketBase(View view)
    : ball(view.ball),
      boundMark(view.boundMark),
      RacketModel(view.RacketModel),
      colldeCenterObject(view.colldeCenterObject) {}

void RacketBase::OnStart() {
    FillStamina();
}

// Stamina

void RacketBase::FillStamina() {
    maxStamina = stamina = staminaRank * StaminaPerRank;
    if (stamina <= 0) {
        // The effective values are shares of the maximum, which therefore cannot stay at nothing.
        maxStamina = stamina = LeastStamina;
    }
    *staminaDown = true;
    StatusCheck();
}

// Half the stamina with power and spin ranks of 11 and a control rank of 2 gives power 0.5 * 0.4 =
// 0.2, spin 0.5 * 1.2 = 0.6, control 0.5 and slide 100 / 2 * 0.5 = 25. `controlRank` is a divisor
// and must not be zero.
void RacketBase::StatusCheck() {
    const float freshness = stamina / maxStamina;
    control = std::min(1 - freshness, MostControlLost);
    power = freshness * ((powerRank - 1) / RankStep * PowerPerStep);
    slide = engine::Truncate(100 / controlRank * control);
    spin = freshness * ((spinRank - 1) / RankStep * SpinPerStep + 1);
}

void RacketBase::StaminaDown(float downCount) {
    if (*staminaDown) {
        stamina = std::max(stamina - downCount, LeastStamina);
    }
    StatusCheck();
}

void RacketBase::StaminaRecovery() {
    constexpr float UsualShare = 0.1F;
    constexpr float ShareAfterMiss = 0.8F;

    // Reading the miss also clears it, so it counts for one recovery. With a maximum of 100, a
    // stamina of 10 rises to 90 after a miss and to 20 otherwise.
    const float share = std::exchange(miss, false) ? ShareAfterMiss : UsualShare;
    stamina = std::min(stamina + maxStamina * share, maxStamina);
    StatusCheck();
}

float RacketBase::DrawScatter() const {
    return static_cast<float>(engine::Random::Range(-slide, slide)) / 100;
}

// Hitting

bool RacketBase::BallCollisionCheck() const {
    return engine::Box::Around(colldeCenterObject.Position(), collidePosition).Contains(ball->Position());
}

void RacketBase::FadeLandingMark() {
    if (boundMark->GetNode().IsActive()) {
        StartRoutine(boundMark->MarkLost());
    }
}

void RacketBase::StrikeBall() {
    // Saved before the hit, as the starting point that the ball's movement is measured from.
    ballHitPos = ball->Position();
    ballHitCheck = true;
    ball->Hit(resultPower);
}

void RacketBase::PlayHitSound(bool smash) {
    Kitebase::Sound::SoundManager::PlaySe(smash ? SoundName::Se::SE_RacketHitSmash : SoundName::Se::SE_RacketHit);
}

bool RacketBase::TakeHitReport() {
    if (!ballHitCheck) {
        return false;
    }
    ballPosCheck = ball->Position() - ballHitPos;
    // While the ball has not moved, the report stays pending for the next call.
    ballHitCheck = ballPosCheck.x + ballPosCheck.y + ballPosCheck.z == 0;
    return !ballHitCheck;
}

float RacketBase::GetAgnle(Vec3 start, Vec3 end) {
    return std::atan2(end.x - start.x, end.z - start.z) * engine::DegreesPerRadian;
}

// The model

void RacketBase::LoadModel(int modelNumber, int materialId) {
    modelChild = RacketModelManager::Instance()->RacketModelSet(modelNumber, materialId, RacketModel);
    isRacketPen = RacketData::PenRacketCheck(modelNumber);
}

void RacketBase::RacketTouchGripSet() const {
    constexpr float PenHoldLift = 0.2F;

    const float y = Data::RacketGripPosY() + (isRacketPen ? PenHoldLift : 0);
    RacketModel.SetLocalPosition({Data::RacketGripPosX(), y, RacketModel.LocalPosition().z});
}

void RacketBase::RacketRotation(Vec3 position, bool chaseMove) {
    const float depth = std::abs(position.z);
    const bool atGripsDepth = (depth > StanceDepth) != isRacketPen;
    // A chasing racket keeps its angle when it is back from the table, or close to it for a
    // pen-hold. The factor for the depth still applies to the kept angle.
    if (!chaseMove || !atGripsDepth) {
        // A racket 0.3 to the right of the body gets -51 degrees, and the limit of 85 is reached
        // at 0.5.
        rotationAngle = std::clamp(RollPerMetre * (position.x - chaseStartPos.x), -LargestRoll, LargestRoll);
    }
    const float roll = rotationAngle * RollFactor(depth, isRacketPen);
    const bool mirrored = isPlayer == isRacketPen;
    const Vec3 angles = RacketModel.LocalEulerAngles();
    RacketModel.SetLocalEulerAngles({angles.x, angles.y, mirrored ? -roll : roll});
}

void RacketBase::ChasePosSet(float aimPosX) {
    constexpr float ArmsLength = 0.3F;
    constexpr float FarLeft = -0.5F;

    const float bodyX = chaseStartPos.x;
    // The body goes a third of the way to the ball: from 0 towards 1.5 it stops at 0.5. For an
    // arrival at 0.6 that would be 0.2, too near the middle, so it stands an arm's length from the
    // ball instead, at 0.3.
    float toX = bodyX + (aimPosX - bodyX) / 3;
    if (std::abs(toX) <= ArmsLength) {
        toX = aimPosX + (bodyX > aimPosX || aimPosX <= FarLeft ? ArmsLength : -ArmsLength);
    }
    RotationMoveSest(toX);
}

void RacketBase::RotationMoveSest(float toX) {
    rotationSetFromX = chaseStartPos.x;
    rotationSetToX = toX;
    motionLerpTime = 0;
    chaseMoveCheck = false;
    motionSetCheck = true;
}

void RacketBase::RacketRotateUpdate() {
    constexpr float GlidesPerSecond = 10;

    if (!motionSetCheck) {
        return;
    }
    motionLerpTime += Time::Delta() * GlidesPerSecond;
    // Each step starts from where the body is now, with a growing share. In frames of 0.02
    // seconds, a glide from 0 to 1 passes 0.2, 0.52 and 0.81, and it ends after about a tenth of a
    // second.
    chaseStartPos.x = engine::Lerp(chaseStartPos.x, rotationSetToX, motionLerpTime);
    motionSetCheck = motionLerpTime < 1;
}
