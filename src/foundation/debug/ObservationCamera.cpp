/*
 * Steers the viewer from the frame's touches and mouse. Each frame first looks for a grab or a
 * pinch, then ends or continues the drag, and last applies the wheel and the pan. Turning acts on
 * the pivot node, while zooming and panning move the camera below it. A drag runs from `Grab`
 * through `Swipe` to `LetGo`, which share `isMouseDown` and the base position.
 */
#include "foundation/debug/ObservationCamera.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "foundation/utility/TransformExtensions.h"

namespace Input = engine::Input;
using engine::MouseButton;
using engine::Touch;

namespace {

constexpr float SwipeThresholdPixels = 12;
constexpr float TurnPerPixel = 0.01F;
constexpr float ZoomPerPixel = 0.05F;
/// A pitch is read in 0..360, so a step across level lands a little outside that range.
constexpr float LowestPitch = -10;
constexpr float HighestPitch = 370;
constexpr float LeastPointerMove = 0.00001F;

} // namespace

void ObservationCamera::OnFrame() {
    const std::span<const Touch> touches = Input::Touches();
    // Three fingers freeze the whole viewer, auto-rotation included.
    if (touches.size() == 3) {
        return;
    }
    if (isAutoRotate) {
        AutoRotate();
    }
    // A touch grabs once, as `isMouseDown` then blocks this test until the release.
    if ((touches.size() == 1 && !isMouseDown) || Input::Pressed(MouseButton::Right)) {
        if (!touches.empty() && ui::IsOverUi(touches.front().position)) {
            return;
        }
        Grab();
    } else if (touches.size() == 2) {
        Pinch();
    }
    if (Input::Released(MouseButton::Right) || Input::PointerReleased()) {
        LetGo();
    } else if (isMouseDown) {
        Swipe();
    }
    TransformExtensions::AddLocalPositionZ(camera, Input::Wheel());
    Pan();
}

void ObservationCamera::AutoRotate() const {
    const Vec3 angles = GetNode().EulerAngles();
    GetNode().SetEulerAngles({angles.x, angles.y - Time::Delta() * autoRotateSpeed, 0});
}

void ObservationCamera::Grab() {
    baseMousePos = Input::PointerPosition();
    isMouseDown = true;
    isAutoRotate = false;
}

void ObservationCamera::Pinch() {
    const Touch first = Input::Touches()[0];
    const Touch second = Input::Touches()[1];
    const auto either = [&](Touch::Phase phase) { return first.phase == phase || second.phase == phase; };
    // Lifting a finger makes the next movement take new base values.
    if (either(Touch::Phase::Ended)) {
        isPinchStart = true;
    } else if (either(Touch::Phase::Moved)) {
        const float distance = glm::distance(first.position, second.position);
        // The first movement records the distance and the camera's place, and later ones are
        // measured from there, so the zoom does not pile up from frame to frame. With
        // `pinchZoomSpeed` at 100, a pixel of spread moves the camera 100 * 0.05 = 5 units.
        if (std::exchange(isPinchStart, false)) {
            basePinchDistance = distance;
            baseCameraPos = camera.LocalPosition();
        }
        const float zoom = (distance - basePinchDistance) * pinchZoomSpeed * ZoomPerPixel;
        TransformExtensions::SetLocalPositionZ(camera, baseCameraPos.z + zoom);
    }
    // A finger left over from the pinch must grab anew from where it is, or the view would jump.
    isMouseDown = false;
    isAutoRotate = false;
}

void ObservationCamera::LetGo() {
    isMouseDown = false;
    basePinchZoomDistanceX = 0;
    basePinchZoomDistanceY = 0;
    rotateThresholdFlg = false;
}

void ObservationCamera::Swipe() {
    const Vec2 delta = Input::PointerPosition() - baseMousePos;
    // The flag stays set until `LetGo`. The base position follows the pointer once turning starts,
    // so later steps are often shorter than the threshold and would otherwise be ignored.
    rotateThresholdFlg = rotateThresholdFlg || glm::length(delta) > SwipeThresholdPixels;
    if (!rotateThresholdFlg) {
        return;
    }
    const Vec3 angles = GetNode().EulerAngles();
    // With `swipeTurnSpeed` at 30, a pixel turns the view by 30 * 0.01 = 0.3 degrees.
    const Vec2 turn = delta * swipeTurnSpeed * TurnPerPixel;
    const float pitch = angles.x - turn.y;
    GetNode().SetEulerAngles({AllowsPitch(pitch) ? pitch : angles.x, angles.y + turn.x, 0});
    basePinchZoomDistanceX += delta.x;
    basePinchZoomDistanceY += delta.y;
    baseMousePos = Input::PointerPosition();
}

// With the limits at 20 and 310, the ranges are -10 to 20 and 310 to 370: 23 is refused, while -3,
// just across level, passes.
bool ObservationCamera::AllowsPitch(float pitch) const {
    return (pitch >= LowestPitch && pitch <= maxCameraAngleX) || (pitch >= minCameraAngleX && pitch <= HighestPitch);
}

void ObservationCamera::Pan() {
    const Vec2 movement = Input::PointerPosition() - preMousePos;
    if (glm::length(movement) < LeastPointerMove) {
        return;
    }
    if (Input::Held(MouseButton::Middle)) {
        // The minus sign moves the camera against the pointer, so the scene seems to follow it.
        // The camera's rotation turns the step from screen axes into world axes.
        const Vec3 step(-movement * Time::Delta() * moveSpeed, 0);
        TransformExtensions::AddPosition(camera, camera.Rotation() * step);
    }
    preMousePos = Input::PointerPosition();
}
