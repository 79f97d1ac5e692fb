// The opponent's shot: decided as the ball comes near, and played when it arrives.

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "match/ball/BallBase.h"
#include "match/control/GameControllerBase.h"
#include "match/opponent/EnemyAI.h"
#include "match/opponent/EnemyRacket.h"
#include "match/racket/PlayerRacket.h"
#include "match/stats/OperationMonitor.h"

namespace Random = engine::Random;
using Style = EnemyMst::EnemyStyle;

namespace {

constexpr float UsualStaminaCost = 1;
constexpr float HardBallStaminaCost = 20;
// A shot with a z speed of 4 leaves a trail of 0.2 seconds.
constexpr float TrailSecondsPerSpeed = 0.05F;

constexpr float CurvePerSpin = 0.0005F;
/// The room that a curve needs between its aim and the side that it bends to.
constexpr float CurveMargin = 0.2F;

// These styles take neither curve nor cut, and share the `Stop` swing.
bool IsLofted(Style style) {
    return style == Style::Lob || style == Style::DropShot;
}

} // namespace

// The decision

void EnemyRacket::DecideHitCheck(float reach) {
    constexpr float SideReach = 0.2F;

    // The z gap is positive while the ball is still on the net side: racket at 2.0 and ball at 1.4
    // give 0.6, within the rally's reach of 0.7. There is no lower limit, so a ball already level
    // with the racket counts too. `decideHitCheck` allows one decision per ball, until `MoveCheck`
    // or `StartSet` clears it.
    const Vec3 gap = Position() - ball->Position();
    if (!decideHitCheck && gap.z <= reach && std::abs(gap.x) <= SideReach) {
        DecideHit();
    }
}

void EnemyRacket::DecideHit() {
    decideHitCheck = true;
    // `serve` turns true once the serve has been played. Before that no style is voted on, and
    // only the swing is started.
    if (gameControllerBase->serve) {
        FadeLandingMark();
        const Vec3 target = aimObje.Position();
        enemyStyle =
            aI->GetStyle({ball->rallyCount, nonSmashCount, Position(), target, ball->Position(), moveSpeed, hitPower});
        // The same aim that `AimRallyShot` will take, but from the racket's place, as the ball has
        // not arrived yet. `CurveAction` reads only its x.
        CurveCheck(aI->AimHit(BaseShot(), Position(), target, enemyStyle) - Vec3(0, 0, power));
    }
    HitRotationSet(enemyStyle);
}

/// `hitPower`, with more lift for a low ball.
Vec3 EnemyRacket::BaseShot() const {
    constexpr float EasyHeight = 0.95F;
    constexpr float LiftPerMetre = 3;

    // A ball at 0.75 is 0.2 too low and adds 0.6 to the lift, so 3 becomes 3.6. From 0.95 up
    // nothing is added.
    return hitPower + Vec3(0, std::max(EasyHeight - ball->Position().y, 0.0F) * LiftPerMetre, 0);
}

void EnemyRacket::CurveCheck(Vec3 aim) {
    curvePower = 0;
    if (IsLofted(enemyStyle)) {
        isCurve = isCut = false;
    } else if (!Random::Coin()) {
        CurveAction(aim);
    } else {
        isCut = Random::Range(0, 100) < cutParcent;
        isCurve = isCurve && !isCut;
    }
}

void EnemyRacket::CurveAction(Vec3 aim) {
    constexpr float FarthestStance = 0.4F;

    // One roll settles both whether to curve and to which side: with a `curvePercent` of 30, 0 to
    // 14 bend left, 15 to 29 right, and the rest go straight.
    const int roll = Random::Range(0, 100);
    const bool left = roll < curvePercent / 2;
    const float aimedX = ball->Position().x + aim.x;
    // With an aim limit of 0.65, a left curve needs an aimed x above -0.45, and a racket no
    // farther left than -0.4. The right side mirrors this.
    const bool hasRoom = left ? aimedX > CurveMargin - aI->AimSidePositionLeft() && Position().x >= -FarthestStance
                              : aimedX < aI->AimSidePositionRight() - CurveMargin && Position().x <= FarthestStance;
    isCurve = roll < curvePercent && hasRoom;
    if (isCurve) {
        // The sign is the direction, negative towards -x. `KeepCurveOnTable` relies on it. A spin
        // of 40 gives 0.02.
        curvePower = (left ? -CurvePerSpin : CurvePerSpin) * spin;
    }
}

void EnemyRacket::HitRotationSet(Style style) {
    constexpr float SwingSeconds = 0.2F;
    // Must keep the order of `MotionNumber` from `Normal` on, since the index is the distance from
    // it: `Cut` is 7 - 3 = 4.
    static constexpr std::array SwingNames{"Normal", "Smash", "Curve", "Stop", "Cut"};

    MotionNumber motion = style == Style::Speed ? MotionNumber::Smash : MotionNumber::Normal;
    // Loft outranks a curve, a curve a cut, and a cut the smash swing.
    if (IsLofted(style)) {
        motion = MotionNumber::Stop;
    } else if (isCurve) {
        motion = MotionNumber::Curve;
    } else if (isCut) {
        motion = MotionNumber::Cut;
    }
    SetMotion(motion);
    StartRoutine(RestAfter(SwingSeconds));
    if (developer.motionText) {
        developer.motionText->SetText(SwingNames[static_cast<int>(motion) - static_cast<int>(MotionNumber::Normal)]);
    }
}

// The shot

void EnemyRacket::EnemyRacketHit() {
    if (!ball->MayBeHitBy(false) || *GameControllerBase::gameEnd) {
        return;
    }
    const bool isServe = !gameControllerBase->serve;
    // Read now, because `smashCheck` is overwritten below with this shot's own value.
    const bool incomingWasHard = ball->smashCheck;
    // On a serve `enemyStyle` is still that of an earlier shot, so it must not count.
    const bool smash = !isServe && enemyStyle == Style::Speed;
    CountShot(isServe);

    if (isServe) {
        AimServe();
    } else {
        AimRallyShot(incomingWasHard);
        ball->downForce = DownForce(smash);
    }
    // The smash itself is counted, so the count restarts at 1, and the next ordinary shot makes it
    // 2.
    nonSmashCount = (smash ? 0 : nonSmashCount) + 1;
    gameControllerBase->playerShot = false;
    if (!trainingEnemy) {
        StaminaDown(incomingWasHard ? HardBallStaminaCost : UsualStaminaCost);
    }

    // Spin, smash and hitter are all on the ball before `StrikeBall`, so whatever is read from it
    // then belongs to this shot.
    const bool cut = PutSpinOnBall();
    ball->smashCheck = smash;
    ball->hitIsPlayer1 = false;
    StrikeBall();
    ball->TrailSet(true, std::abs(resultPower.z) * TrailSecondsPerSpeed, BallBase::GradientFor(smash, cut));
    PlayHitSound(smash);
    // Ends the chase: `RallyMove` does nothing until `MoveCheck` plans another.
    moveStartCheck = false;
    player->SetChaseMoveCheck(false);
}

void EnemyRacket::CountShot(bool isServe) const {
    if (!operationMonitor) {
        return;
    }
    operationMonitor->SpinCheck();
    operationMonitor->CrossCheck(ball->Position().x);
    operationMonitor->NonAce();
    if (!trainingEnemy) {
        operationMonitor->RallyAdd();
        if (isServe) {
            operationMonitor->EnemyServeCheck();
        }
    }
}

void EnemyRacket::AimServe() {
    constexpr int FirstAimingLevel = 3;

    resultPower = servePower;
    if (level >= FirstAimingLevel) {
        // Draws a landing x and takes off the racket's own: from 0.2 to a target at -0.3 is -0.5.
        // Lower levels keep the x of `servePower`.
        resultPower.x = Random::Range(-aI->AimSidePositionLeft(), aI->AimSidePositionRight()) - Position().x;
    }
    isCurve = isCut = false;
    curvePower = 0;
}

void EnemyRacket::AimRallyShot(bool incomingWasHard) {
    constexpr float HighBall = 1.1F;
    constexpr float HighBallLift = 0.7F;

    FadeLandingMark();
    // Aims afresh from where the ball really is, keeping the style and curve chosen in
    // `DecideHit`.
    resultPower = aI->AimHit(BaseShot(), ball->Position(), aimObje.Position(), enemyStyle);
    KeepCurveOnTable();
    if (enemyStyle != Style::AimPlayer) {
        // Scatter comes after the curve's limits, so it can still carry the shot past them.
        resultPower.x += DrawScatter();
    }
    // Forward is -z, so more power means a smaller z.
    resultPower.z -= power;
    if (ball->Position().y >= HighBall) {
        resultPower.y *= HighBallLift;
    }
    // May replace lift and speed outright, so it follows the steps above. The miss comes last, or
    // its nudge would be lost here.
    AdjustNearNet();
    RollMiss(incomingWasHard);
}

// The ball has moved since the curve was chosen, so the room is tested again. With a limit of
// -0.45, a ball at 0.1 and an x of -0.7 would land at -0.6, so x becomes -0.55.
void EnemyRacket::KeepCurveOnTable() {
    const float ballX = ball->Position().x;
    const float leftmost = CurveMargin - aI->AimSidePositionLeft();
    const float rightmost = aI->AimSidePositionRight() - CurveMargin;
    if (curvePower < 0 && ballX + resultPower.x < leftmost) {
        resultPower.x = leftmost - ballX;
        Log::Info("左すぎるため右にずらした :{0}", resultPower.x);
    } else if (curvePower > 0 && ballX + resultPower.x > rightmost) {
        resultPower.x = rightmost - ballX;
        Log::Info("右すぎるため左にずらした : {0}", resultPower.x);
    }
}

/// From over the table a full shot would go long: a low ball is returned soft and high, and a high one flat.
void EnemyRacket::AdjustNearNet() {
    constexpr float NearNetDepth = 1.2F;
    constexpr float HighBall = 1.2F;
    constexpr float CutSlowing = 0.9F;
    constexpr Vec3 SoftReturn{0, 3, -1.5F};
    constexpr float FlatLift = 1;
    constexpr float TopPowerRank = 60;

    if (Position().z >= NearNetDepth) {
        return;
    }
    if (isCut) {
        resultPower.z *= CutSlowing;
    } else if (ball->Position().y < HighBall) {
        // A rank of 30 gives 0.5 and a z of -2; from 60 up it stays at -2.5. The sideways aim is
        // kept.
        const float extraSpeed = engine::Clamp01(powerRank / TopPowerRank);
        Log::Info("{0} : {1}", extraSpeed, powerRank);
        resultPower = {resultPower.x, SoftReturn.y, SoftReturn.z - extraSpeed};
    } else {
        resultPower.y = FlatLift;
    }
}

/// A miss is a roll above the percentage of stamina that is left. Skill lowers the roll, and pressure raises it.
void EnemyRacket::RollMiss(bool incomingWasHard) {
    constexpr int HighestRoll = 80;
    constexpr int SkillPerLevel = 5;
    constexpr int Pressure = 20;
    constexpr int IrregularPressure = 85;
    constexpr int HighestRisk = 90;
    constexpr int LeastStaminaPercent = 20;

    const int skill = SkillPerLevel * level;
    // At level 2 a roll of 50 becomes a risk of 40, or 60 under pressure, and misses if less
    // stamina than that is left.
    int risk = Random::Range(0, HighestRoll + 1) - skill + (moveBack || incomingWasHard ? Pressure : 0);
    // Used up by this one shot. Skill counts a second time here: at level 4 it adds 85 - 20 = 65.
    if (std::exchange(irregularBound, false)) {
        risk += IrregularPressure - skill;
    }
    // The floor of 20 lets even an exhausted opponent return the lowest rolls, and the cap of 90
    // on the risk means no miss while 90 percent or more is left.
    const int staminaPercent = std::max(engine::Truncate(stamina / maxStamina * 100), LeastStaminaPercent);
    if (std::min(risk, HighestRisk) > staminaPercent) {
        Log::Info("打ち損じた");
        miss = true;
        resultPower.y += Random::Coin() ? 1 : -1;
    }
}

/// The harder, the nearer to the net and the higher the ball is hit, the more it is pulled down.
float EnemyRacket::DownForce(bool smash) const {
    constexpr float UsualDepth = 1.5F;
    constexpr float UsualHeight = 1;

    const float closeness = UsualDepth - Position().z;
    const float height = ball->Position().y - UsualHeight;
    // At depth 1.7 with the ball at 1.2: 0.9 * -0.2 + 3 * 0.2 = 0.42, which a `smashMathf` of 500
    // turns into 0.00084. A deep stance or a low ball counts negative and eases the pull.
    const float forPlace = (closeness < 0 ? 0.9F : 1) * closeness + (height > 0 ? 3 : 2) * height;
    return power / powerMathf + forPlace / smashMathf + (smash ? 1.0F / fastAddMathf : 0);
}

bool EnemyRacket::PutSpinOnBall() {
    constexpr float CutForce = 0.005F;
    constexpr float SideKick = 0.1F;
    constexpr float BackKick = 0.2F;

    // Worked out before `isCurve` is cleared below, or a curve could pass for a cut.
    const bool cut = !isCurve && std::exchange(isCut, false);
    if (std::exchange(isCurve, false)) {
        ball->SetBoundCutPower(Vec3(0));
    } else if (cut) {
        const float spinKick = spin / 50;
        // The side comes from the last run: after running towards +x the ball kicks to +x. A spin
        // of 50 gives 1.1 sideways and 1.2 back.
        ball->SetBoundCutPower({(cutLeft ? 1 : -1) * (SideKick + spinKick), 0, BackKick + spinKick});
    }
    ball->cutForce = cut ? CutForce : 0;
    // Handed over and zeroed, so the next shot starts without a curve.
    ball->curvePower = std::exchange(curvePower, 0);
    return cut;
}
