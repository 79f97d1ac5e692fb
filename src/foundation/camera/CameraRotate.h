#pragma once

#include "engine/Prelude.h"

/// Turns its node steadily about the vertical.
class CameraRotate final : public engine::Component {
public:
    void OnFrame() override {
        GetNode().SetEulerAngles(GetNode().EulerAngles() + Vec3(0, Time::Delta() * moveSpeed, 0));
    }

    /// Degrees a second.
    float moveSpeed = 1;
};
