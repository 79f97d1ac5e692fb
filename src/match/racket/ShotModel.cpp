/*
 * Computes the launch velocity and the forces on the ball from the swing, the contact point and
 * the racket's power. Rally picks a shot by swing speed and, for a touch, by depth; Serve has its
 * own path. The shots share one pattern: a base vector, corrected for how far from the net and how
 * high the ball was met, then a down force that grows where the ball would fly too far. CutSwing
 * and CutKick need no tuning fields and are static.
 */
#include "match/racket/ShotModel.h"

namespace {

// The swing's speed.
constexpr float FastestTouch = 0.1F;
constexpr float FastestDrive = 1.5F;
// Between FastestTouch and FastestDrive, so a swing from CutSwing that goes through Rally becomes
// a drive.
constexpr float CutSpeed = 0.15F;
constexpr float FastestWeakServe = 0.4F;
constexpr float FastestServe = 2.5F;

/// A ball down here has dropped below the table top: it is scooped up, and braked so that it still lands.
constexpr float ScoopHeight = 0.75F;
constexpr float ScoopLift = 0.5F;
constexpr float ScoopCutForce = -0.005F;

// The distance from the net, which lies at z = 0.
float Depth(const ShotModel::Stroke& stroke) {
    return std::abs(stroke.ballPosition.z);
}

bool IsScoop(const ShotModel::Stroke& stroke) {
    return stroke.ballPosition.y <= ScoopHeight;
}

/// The sideways speed that keeps the swing's direction at that forward speed.
float AlongSwing(Vec3 swing, float forwardSpeed) {
    // A swing with x 0.3 and z 1 at forward speed 3 gives 0.9. swing.z must not be 0: Rally and
    // Serve get here only above their slowest speeds, but whoever calls CutSwing has to see to it.
    return swing.x * forwardSpeed / swing.z;
}

} // namespace

ShotModel::Shot ShotModel::Rally(const Stroke& stroke) const {
    const float speed = std::abs(stroke.swing.z);
    if (speed <= FastestTouch) {
        // With the default of -1.7, a ball at a depth of exactly 1.7 is still a stop.
        return Depth(stroke) > std::abs(dropShotChengePos) ? DropShot(stroke) : Stop(stroke);
    }
    return speed <= FastestDrive ? Drive(stroke) : Smash(stroke);
}

ShotModel::Shot ShotModel::DropShot(const Stroke& stroke) const {
    constexpr float BaseLift = 2.5F;
    constexpr float SpeedPerMetre = 0.7F;
    constexpr float DownForce = 0.0008F;

    const float depth = Depth(stroke);
    const float depthLift = depth > defaltZPosition ? std::abs(depth - middlePosition) : 0;
    // From a depth of 2 with the default fields the lift is 2.5 + 0.3 = 2.8, or 3.3 for a scoop,
    // and the forward speed is 3.7 * 0.7 = 2.59.
    const float lift = BaseLift + depthLift + (IsScoop(stroke) ? ScoopLift : 0);
    return {.kind = HitNumber::DropShot,
            .velocity = {stroke.swing.x, lift, (depth + middlePosition) * SpeedPerMetre},
            .downForce = DownForce,
            .cutForce = IsScoop(stroke) ? ScoopCutForce : 0};
}

ShotModel::Shot ShotModel::Stop(const Stroke& stroke) const {
    constexpr float BaseLift = 2;
    constexpr float LiftDepth = 2;
    constexpr float SpeedPerMetre = 1.5F;
    constexpr float CutForce = -0.01F;

    const float depth = Depth(stroke);
    const float lift = BaseLift + (depth > defaltZPosition ? std::abs(depth - LiftDepth) : 0);
    // Grows as the ball is met nearer the net and higher, and can be negative. Depth 1 and height
    // 1.2 give 0.5 + 0.1 = 0.6, a down force of 0.0012.
    const float closeness = defaltZPosition - depth + stroke.ballPosition.y - defalsYPosition;
    return {.kind = HitNumber::Stop,
            .velocity = {0, lift, (depth + shortPosition) * SpeedPerMetre},
            .downForce = closeness / smashMathf,
            .cutForce = CutForce};
}

// The sideways part follows hitPower.z and the swing, not the full forward speed, so more power
// makes the shot straighter.
ShotModel::Shot ShotModel::Drive(const Stroke& stroke) const {
    const float depth = Depth(stroke);
    const float height = stroke.ballPosition.y;
    const float speed = stroke.power + normalHitPower.z;

    const float depthLift = depth >= smashdefalsZPosition
                                ? depth - defaltZPosition
                                : (smashdefalsZPosition - depth) / std::clamp(8 - stroke.power / 10, 0.0F, 8.0F);
    // Negative for a ball met above 1.0, which flattens the shot: height 1.2 gives -0.8, and
    // height 0.8 gives +0.84.
    const float heightLift = (smashdefalsYPosition - height) * (height < smashdefalsYPosition ? 4.2F : 4.0F);
    // A higher rank needs less help: 0.5 at rank 1, 0.25 at rank 2. The rank must not be 0.
    const float scoopLift = IsScoop(stroke) ? ScoopLift / stroke.powerRank : 0;
    // How far the forward speed exceeds the distance to the aimed depth, never below 0. With power
    // 1 from depth 2, the speed is 4 and the overshoot 0.3, which adds 0.0002 of down force.
    const float overshoot = std::max(speed - depth - middlePosition, 0.0F);

    return {.kind = HitNumber::Drive,
            .velocity = {stroke.scatter + AlongSwing(stroke.swing, hitPower.z + stroke.swing.z),
                         normalHitPower.y + depthLift + heightLift + scoopLift, speed},
            .downForce = stroke.power / powerMathf + overshoot / middleShotMathf + LowBallDownForce(height),
            .cutForce = IsScoop(stroke) ? ScoopCutForce : 0};
}

ShotModel::Shot ShotModel::Smash(const Stroke& stroke) const {
    constexpr float MostLowBallForce = 100;

    const float depth = Depth(stroke);
    const float height = stroke.ballPosition.y;
    const float swingSpeed = hitPower.z + stroke.swing.z;
    const float speed = stroke.power + swingSpeed;

    // The clamp keeps the divisor positive however great the power. From depth 2, power 4 divides
    // 0.8 by 1.0, and power 10 divides it by 0.4, so a stronger smash gets more lift.
    const float depthLift = depth >= smashdefalsZPosition
                                ? (depth - smashdefalsZPosition) / std::clamp(1.4F - stroke.power / 10, 0.1F, 2.0F)
                                : (smashdefalsZPosition - depth) / std::clamp(8 - stroke.power / 10, 0.1F, 8.0F);
    // High balls are hit down steeply: height 1.3 gives -1.8, while height 0.8 gives only +0.5.
    const float heightLift = (smashdefalsYPosition - height) * (height > smashdefalsYPosition ? 6 : 2.5F);
    // A perfectly straight swing stays straight, without even the scatter.
    const float sideways = stroke.swing.x == 0 ? 0 : stroke.scatter + AlongSwing(stroke.swing, swingSpeed);
    // Not floored at 0 as in Drive, so a smash too slow for its depth lowers the down force.
    const float overshoot = speed - depth - depthPosition;

    return {.kind = HitNumber::Smash,
            .velocity = {sideways, normalHitPower.y + depthLift + heightLift, speed},
            .downForce = stroke.power / powerMathf + overshoot / depthShotMathf +
                         std::min(LowBallDownForce(height), MostLowBallForce)};
}

/// A low ball is lifted steeply, and so needs more pulling down.
float ShotModel::LowBallDownForce(float height) const {
    return height < defalsYPosition ? 2 * (defalsYPosition - height) / smashMathf : 0;
}

ShotModel::Shot ShotModel::Serve(const Stroke& stroke, bool tossed) const {
    constexpr float WeakServeSpeed = 2.5F;
    constexpr float TossSlowing = 1.2F;

    Vec3 swing = stroke.swing;
    if (std::abs(swing.z) <= FastestWeakServe) {
        // A weak serve has a fixed pace and takes neither scatter nor down force.
        return {.velocity = {swing.x, -WeakServeSpeed, WeakServeSpeed}};
    }
    if (std::abs(swing.z) > FastestServe) {
        // Only z is capped, so a faster swing keeps its x and goes out at a wider angle.
        swing.z = FastestServe;
    }

    // With swing x 0.5 and z 2.5 and no scatter, speed is 4.5 and x is 0.9. A tossed ball struck
    // at height 1.6 leaves at 3.75 with a down force of (1.25 + 1) / 100 = 0.0225.
    const float speed = servePower.z + swing.z;
    const float x = stroke.scatter + AlongSwing(swing, speed);
    const float y = servePower.y + swing.y;
    if (!tossed) {
        return {.velocity = {x, y, speed}, .downForce = swing.z / serveAddMathf};
    }
    const float tossHeight = stroke.ballPosition.y - defalsYPosition;
    return {.velocity = {x, y, speed / TossSlowing}, .downForce = (swing.z / 2 + 2 * tossHeight) / serveTossAddMathf};
}

Vec3 ShotModel::CutSwing(Vec3 swing, float ballX) {
    constexpr float NearSideLine = 0.5F;

    // The ball goes the opposite way to the pull, which from near a side line would send it off the table.
    const bool leadsOut = (ballX > NearSideLine && swing.x < 0) || (ballX < -NearSideLine && swing.x > 0);
    // A pull with x 0.3 and z 1 becomes x -0.045 at speed 0.15.
    return {leadsOut ? 0 : -AlongSwing(swing, CutSpeed), 0, CutSpeed};
}

Vec3 ShotModel::CutKick(float hitAngle, float spin, bool isServe) {
    constexpr float SmallestSlant = 10;
    constexpr float SideKick = 0.1F;
    constexpr float BackKick = 0.2F;

    // Measures the angle from straight back, in degrees: 170 gives -10 and -170 gives +10. An
    // angle of 0 counts as no slant.
    const float slant = hitAngle == 0 ? 0 : hitAngle - std::copysign(180.0F, hitAngle);
    const float spinKick = spin / 50;
    if (std::abs(slant) >= SmallestSlant) {
        return {std::copysign(SideKick + spinKick, slant), 0, 0};
    }
    // With spin 5 the kick is 0.2 + 0.1 = 0.3 backwards, or 0.15 on a serve. A slanted pull would
    // give 0.2 sideways instead.
    return {0, 0, -(BackKick + spinKick) * (isServe ? 0.5F : 1)};
}
