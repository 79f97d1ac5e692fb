/*
 * Turns the preview about its vertical axis in one of three states: following a held pointer,
 * waiting after its release, or turning by itself once the wait is over.
 */
#include "menus/racket/CheckModelMove.h"

#include "engine/input/Input.h"

namespace Input = engine::Input;

namespace {

constexpr float RestSeconds = 5;

} // namespace

void CheckModelMove::FlickCheck() {
    isTap = true;
    autoMove = false;
    oldPositionX = Input::PointerPosition().x;
}

void CheckModelMove::CheckModelMoveUpdate() {
    if (isTap) {
        FollowPointer();
    }
    if (!autoMove && !isTap) {
        WaitToResume();
    }
    if (autoMove) {
        Turn(addRotation);
    }
}

void CheckModelMove::FollowPointer() {
    if (Input::PointerReleased()) {
        isTap = false;
        return;
    }
    // A degree for each pixel.
    const float x = Input::PointerPosition().x;
    // The old position minus the new one: a pointer that goes from 100 to 110 turns the model by
    // -10 degrees.
    Turn(std::exchange(oldPositionX, x) - x);
}

void CheckModelMove::WaitToResume() {
    autoCount += Time::Delta();
    if (autoCount >= RestSeconds) {
        autoMove = true;
        autoCount = 0;
    }
}

void CheckModelMove::Turn(float degrees) const {
    racketModelParent.SetLocalEulerAngles(racketModelParent.LocalEulerAngles() + Vec3(0, degrees, 0));
}
