/*
 * Turns a shot into a target position and angles, then eases the camera there frame by frame. Each
 * new move goes through StartMove, which records the present pose and restarts the clock that
 * OnFrame advances. Moves to rest use local positions and the others world positions, and backPos
 * tells OnFrame which applies.
 */
#include "match/camera/CameraMove.h"

#include "engine/ui/Text.h"
#include "match/ball/BallBase.h"
#include "match/ball/BallLine.h"

namespace {

/// A soft shot that stays this near the centre line is watched from rest.
constexpr float SoftShotDepth = -3.1F;
constexpr float CentreZone = 0.3F;
constexpr float FarthestSide = 2;
/// From a curve's factor to how far the camera leads it.
constexpr float CurveLead = 200;
constexpr float SmallestYaw = 5;
constexpr float LargestYaw = 20;
constexpr float HalfTurn = 180;

} // namespace

CameraMove::CameraMove(View view) : view(std::move(view)) {}

void CameraMove::OnStart() {
    MoveReset(0);
}

void CameraMove::MoveCheck(Vec3 ballPos, Vec3 hitPos, Vec3 hitPower, float aimAngle, bool isCurve, float curveValue,
                           float racketPower) {
    // A shot that is no number tells nothing of where the ball goes.
    if (!engine::IsFinite(hitPower) || !std::isfinite(racketPower)) {
        return;
    }
    ballSpeed = PaceFor(racketPower);

    // With the defaults, a shot whose z is -4 gives -2.5 - 2 = -4.5.
    const float z = movePosZMax + hitPower.z / zMoveMath;
    float y = GetNode().Position().y;
    cameraAngleX = 0;
    if (z < SoftShotDepth) {
        // At z = -4.5 and a defaultPosZ of -3.1 the camera rises by 1.4. The excess is negative
        // only if defaultPosZ is set farther out than z, and then half of it lowers the camera.
        const float excess = std::abs(z) - std::abs(defaultPosZ);
        y += excess > 0 ? excess : excess / 2;
        cameraAngleX = y;
    }
    // The x at which the ball's line crosses the camera's new depth.
    const float x = BallLineX(hitPos, ballPos, z - ballMove->Position().z);

    const bool softAndCentral = z >= SoftShotDepth && std::abs(x) <= CentreZone && !isCurve;
    // A positive curve leads the camera towards positive x, so from the negative side it would
    // bring it back to the middle. Such a shot is watched from rest.
    const bool curvesInwards = (curveValue > 0 && x <= -CentreZone) || (curveValue < 0 && x >= CentreZone);
    if (softAndCentral || curvesInwards) {
        MoveReset(0);
        return;
    }

    // The clamp holds the line alone and the lead comes on top: x = 2 with a curve of 0.005 gives
    // 3.
    cameraPos = {std::clamp(x, -FarthestSide, FarthestSide) + (isCurve ? CurveLead * curveValue : 0), y, z};
    cameraAngleY = YawFor(aimAngle, isCurve);
    StartMove(false);
}

float CameraMove::PaceFor(float racketPower) const {
    constexpr float FullPaceBallSpeed = 6;
    constexpr float SlowestPace = 0.8F;

    if (racketPower <= 0) {
        return 1;
    }
    // At a ball speed of 3 the ratio is 0.5, which is raised to 0.8. No shot slows a move further
    // or makes it faster than normal.
    return std::clamp(racketPower / (*PowerCheckIsRacket ? maxPower : FullPaceBallSpeed), SlowestPace, 1.0F);
}

float CameraMove::YawFor(float aimAngle, bool isCurve) const {
    // Straight towards the player is 180 degrees, so this is the deviation from it. For player 1,
    // 170 gives 10 and returns -10, while 178 gives 2, which counts as straight.
    float yaw = HalfTurn - std::abs(aimAngle);
    if (yaw < SmallestYaw || isCurve) {
        yaw = 0;
    }
    if (isCameraPlayer1) {
        yaw = std::min(yaw, LargestYaw);
    } else {
        // For an uncurved shot from 20 to 175 degrees the angle cancels out and leaves 340, a full
        // turn less LargestYaw.
        yaw += std::max(std::abs(aimAngle) - LargestYaw, 0.0F) + HalfTurn;
    }
    return (aimAngle > 0) == isCameraPlayer1 ? -yaw : yaw;
}

void CameraMove::MoveReset(float pivot) {
    xPivot = pivot;
    StartMove(true);
}

void CameraMove::RotateReset() {
    cameraAngleY = 0;
    cameraPos = GetNode().Position();
    StartMove(false);
}

void CameraMove::StartMove(bool toRest) {
    backPos = toRest;
    startPos = toRest ? GetNode().LocalPosition() : GetNode().Position();
    startAngle = GetNode().LocalRotation();
    moveTime = 0;
    moveCheck = true;
}

void CameraMove::OnFrame() {
    if (!moveCheck) {
        return;
    }
    moveTime += Time::Delta() * moveSpeed * ballSpeed;
    const float eased = engine::Clamp01(view.moveCurve.Evaluate(moveTime));

    const Node rig = GetNode();
    if (movePosition && backPos) {
        rig.SetLocalPosition(engine::Lerp(startPos, Vec3(0), eased));
    } else if (movePosition) {
        rig.SetPosition(engine::Lerp(startPos, cameraPos, eased));
    }
    if (moveRotate) {
        const Vec3 angles = backPos ? Vec3(0) : Vec3(cameraAngleX, cameraAngleY, 0);
        rig.SetLocalRotation(engine::Lerp(startAngle, engine::FromEuler(angles), eased));
    }
    // A move to rest is not ended here. It goes on setting the pose from the clamped curve until
    // StartMove replaces it.
    if (!backPos && moveTime >= 1) {
        moveCheck = false;
        ballSpeed = 1;
    }
}

void CameraMove::PowerCheckChange() {
    *PowerCheckIsRacket = !*PowerCheckIsRacket;
    if (view.powerCheckChangeText) {
        view.powerCheckChangeText->SetText(*PowerCheckIsRacket ? "ラケットの力で\n計算" : "球の速度で\n計算");
    }
}
