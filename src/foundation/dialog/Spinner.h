#pragma once

#include "engine/Prelude.h"

/// Turns a loading image in jerks, by unscaled time, so that it keeps moving while the game is paused.
class Spinner {
public:
    static constexpr float RotateAngle = 30;
    static constexpr float RotateWaitSeconds = 0.05F;

    /// Call once a frame.
    void Turn(Node image, float angle = RotateAngle) {
        rotateTimer -= Time::UnscaledDelta();
        if (rotateTimer < 0) {
            rotateTimer = RotateWaitSeconds;
            image.SetEulerAngles({0, 0, image.EulerAngles().z + angle});
        }
    }

private:
    float rotateTimer = 0;
};
