// The racket's set-up, movement and swing. Its shots are in PlayerRacketShot.cpp, and its auto-play in
// PlayerRacketAutoPlay.cpp.

#include "match/racket/PlayerRacket.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "match/ball/BallBase.h"
#include "match/ball/BallLine.h"
#include "match/camera/CameraMove.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"

namespace Input = engine::Input;

namespace {

constexpr float FarthestZ = -5;
constexpr float NearestZ = -0.15F;
/// A finger that points beyond this plane steers along it.
constexpr float NetPlaneZ = -0.05F;

/// How much farther back a forward swing reaches, to catch a ball that it passed between two frames.
constexpr float SwingReach = 1.7F;

/// Of two fingers, the lower one holds the racket.
Vec2 SteeringPoint() {
    const std::span<const engine::Touch> touches = Input::Touches();
    if (touches.size() < 2) {
        return Input::PointerPosition();
    }
    return touches[touches[1].position.y < touches[0].position.y ? 1 : 0].position;
}

} // namespace

void PlayerRacket::OnStart() {
    Initialize();
}

void PlayerRacket::Initialize() {
    // The hit box must have its normal size here. `LengthenHitBox` works from these two saved
    // values, so lengthening it repeatedly does not add up.
    defaultCenterPosition = colldeCenterObject.LocalPosition();
    defaultCollidePosition = collidePosition;
    racketPosition = startRacketPosition;
    ForgetSwing();
    FillStamina();

    const RacketModelData& racket = MstData::RacketById(playerRacketId);
    // The model comes first because it decides `isRacketPen`, which the grip's height depends on.
    LoadModel(racket.racketModelNumber, racket.racketID);
    RacketTouchGripSet();
}

// Only the ranks change here. The effective values keep their old numbers until `FillStamina` or
// `StatusCheck` runs.
void PlayerRacket::RacketParaSet() {
    powerRank = *RacketData::powerRank;
    spinRank = *RacketData::spinRank;
    staminaRank = *RacketData::staminaRank;
    controlRank = *RacketData::controlRank;
}

void PlayerRacket::StartSet() {
    cutCheck = isCurve = false;
    curveCheckStartPosition = Vec3(0);
}

void PlayerRacket::PlaceAt(Vec3 position) {
    oldPosition = racketPosition = position;
    GetNode().SetPosition(position);
}

// The model

void PlayerRacket::OnFrame() {
    VerticalRotation();
    // Sends the body back to the middle after a rally. Without the test for a glide under way,
    // each frame would reset the glide's time and it would never finish.
    if (ball->rallyEnd && !motionSetCheck) {
        RotationMoveSest(0);
    }
    RacketRotateUpdate();
}

void PlayerRacket::VerticalRotation() const {
    constexpr float UprightZ = -1.5F;
    constexpr float LargestTilt = 30;

    // The model is upright at z = -1.5 and tilts by 30 degrees per metre, up to one metre either
    // way: z = -2 gives -15 degrees, and z = -0.5 gives the full 30. A pen-hold racket tilts the
    // opposite way.
    const float tilt = std::clamp(Position().z - UprightZ, -1.0F, 1.0F) * LargestTilt;
    const Vec3 angles = modelChild.LocalEulerAngles();
    modelChild.SetLocalEulerAngles({isRacketPen ? -tilt : tilt, angles.y, angles.z});
}

// The finger

void PlayerRacket::MoveCheck() {
    const std::span<const engine::Touch> touches = Input::Touches();
    if (!touches.empty() && ui::IsOverUi(touches.front().position)) {
        // It stands still, so its last movement must not be counted again.
        oldPosition = racketPosition;
        return;
    }
    // Taken from the node before it moves, so that `racketPosition - oldPosition` is this frame's
    // movement. A finger that is lifted, or whose ray meets nothing, leaves the racket in place.
    oldPosition = Position();
    if (Input::PointerHeld()) {
        racketPosition = FingerPosition().value_or(racketPosition);
    }
    GetNode().SetPosition(racketPosition);
}

std::optional<Vec3> PlayerRacket::FingerPosition() const {
    const Ref<engine::Camera> camera = mainCamea->GetMainCamera();
    const std::optional<Vec3> point = engine::Physics::Raycast(camera->ScreenPointToRay(SteeringPoint()), layerMask);
    if (!point) {
        return std::nullopt;
    }
    float x = point->x;
    if (point->z < FarthestZ || point->z > NetPlaneZ) {
        const Vec3 eye = camera->GetNode().Position();
        // Outside the playable depth, x comes from where the line from the camera to the point
        // crosses the plane just before the net. Only x is replaced: the depth is still clamped to
        // -5 to -0.15, and the height stays that of the start position.
        x = BallLineX(eye, *point - eye, NetPlaneZ - eye.z);
    }
    return Vec3(x, startRacketPosition.y, std::clamp(point->z, FarthestZ, NearestZ));
}

// The swing

void PlayerRacket::PowerCalculation() {
    std::shift_right(racketPosSave.begin(), racketPosSave.end(), 1);
    racketPosSave.front() = racketPosition - oldPosition;
    // A finger that lands or lifts can make the racket jump. All five frames are cleared,
    // including the one just stored, so that the jump is not taken for a swing.
    const bool swingWasBroken = Input::PointerPressed() || Input::PointerReleased();
    if (swingWasBroken) {
        ForgetSwing();
    }

    // The frame with the largest movement in z counts, forwards or backwards, and keeps its sign.
    // Among equals the newest wins, since `max_element` returns the first.
    difference = *std::max_element(racketPosSave.begin(), racketPosSave.end(),
                                   [](Vec3 left, Vec3 right) { return std::abs(left.z) < std::abs(right.z); });
    difference.x = difference.z == 0 ? 0 : racketPosSave.front().x;
    // The sideways part is the newest frame's, and it also adds to the speed. A newest x of 0.1
    // with a strongest z of -0.2 gives 4.5 * (0.1, 0, 0.4) = (0.45, 0, 1.8). The speed is thus
    // never negative, and a backward swing shows only in `difference` and `racketPosSave`.
    addPower = mathfPower * Vec3(difference.x, 0, 2 * std::abs(difference.x) + std::abs(difference.z));

    FitHitBox(swingWasBroken);
}

void PlayerRacket::ForgetSwing() {
    racketPosSave.fill(Vec3(0));
}

// The order of the cases matters. A forward swing lengthens the box and cancels any deadline, and
// a deadline that has passed restores it. A broken swing moves the deadline to now, so the next
// call without a forward swing shortens the box, while a swing that merely fades leaves it long
// for another `lagTime`.
void PlayerRacket::FitHitBox(bool swingWasBroken) {
    if (difference.z > 0) {
        LengthenHitBox(true);
    } else if (collideResetTime && Time::Now() >= *collideResetTime) {
        LengthenHitBox(false);
    } else if (collideSizeChenge && swingWasBroken) {
        collideResetTime = Time::Now();
    } else if (collideSizeChenge && !collideResetTime) {
        collideResetTime = Time::Now() + lagTime;
    }
}

void PlayerRacket::LengthenHitBox(bool lengthen) {
    collideSizeChenge = lengthen;
    collideResetTime.reset();
    const Vec3 extra{0, 0, lengthen ? SwingReach : 0};
    // Moving the centre back by half of the extra depth keeps the front edge where it was, so the
    // box grows only backwards: with 1.7 extra, a depth of 0.4 becomes 2.1 and the centre moves
    // back by 0.85.
    colldeCenterObject.SetLocalPosition(defaultCenterPosition - extra / 2.0F);
    collidePosition = defaultCollidePosition + extra;
}

// The camera

void PlayerRacket::CameraBuck() {
    *cameraBuckChenge = !*cameraBuckChenge;
}

void PlayerRacket::CameraReset() const {
    if (*cameraBuckChenge) {
        mainCamea->RotateReset();
    } else {
        mainCamea->MoveReset(chaseStartPos.x);
    }
}
