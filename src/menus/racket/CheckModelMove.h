#pragma once

#include "engine/Prelude.h"

/// The racket preview. It turns by itself, or under the finger.
class CheckModelMove final : public engine::Component {
public:
    explicit CheckModelMove(Node racketModelParent) : racketModelParent(racketModelParent) {}

    /// The pointer has gone down on the preview.
    void FlickCheck();
    /// For the screen, each frame.
    void CheckModelMoveUpdate();

    Node racketModelParent;
    /// Where the parent stands for a shake-hand model, and for a pen-hold one.
    Vec3 shakePos{0};
    Vec3 penPos{0};
    /// Degrees a frame.
    float addRotation = 1;

private:
    void FollowPointer();
    void WaitToResume();
    void Turn(float degrees) const;

    bool autoMove = true;
    bool isTap = false;
    float oldPositionX = 0;
    /// Seconds at rest.
    float autoCount = 0;
};
