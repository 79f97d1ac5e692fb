#pragma once

#include "engine/Prelude.h"

/// A viewer for developers: a drag orbits its node, a pinch or the wheel zooms, and the middle button pans.
class ObservationCamera final : public engine::Component {
public:
    struct View {
        /// A child of the pivot, which is this component's node.
        Node camera;
    };

    explicit ObservationCamera(View view) : camera(view.camera) {}

    void OnFrame() override;

    /// Turns by itself until it is touched.
    bool isAutoRotate = false;
    /// The pitch stays between these two, going round through 0.
    float minCameraAngleX = 310;
    float maxCameraAngleX = 20;
    float swipeTurnSpeed = 30;
    float pinchZoomSpeed = 100;
    float autoRotateSpeed = 20;
    float moveSpeed = 0.6F;

private:
    void AutoRotate() const;
    void Grab();
    void Pinch();
    void LetGo();
    void Swipe();
    bool AllowsPitch(float pitch) const;
    void Pan();

    Node camera;
    Vec2 baseMousePos{0};
    Vec3 baseCameraPos{0};
    /// How far the present swipe has gone.
    float basePinchZoomDistanceX = 0;
    float basePinchZoomDistanceY = 0;
    float basePinchDistance = 0;
    bool isMouseDown = false;
    bool isPinchStart = true;
    bool rotateThresholdFlg = false;
    Vec2 preMousePos{0};
};
