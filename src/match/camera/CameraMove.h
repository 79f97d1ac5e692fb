#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"

class BallBase;

/// The camera behind the player. After each shot of the opponent it eases onto the ball's line, farther back the harder
/// the shot, and after the return it eases back to rest, which is its node's local origin. A new move replaces the
/// running one from wherever the camera is.
class CameraMove final : public engine::Component {
public:
    struct View {
        Ref<engine::Camera> mainCamera;
        /// From a move's progress to how far the camera has come.
        engine::Curve moveCurve;
        /// A developer's label; may be absent.
        Ref<ui::Text> powerCheckChangeText;
    };

    explicit CameraMove(View view);

    Ref<engine::Camera> GetMainCamera() const { return view.mainCamera; }

    /// Follows a shot. `ballPos` is the ball's movement since it was hit, and `aimAngle` its direction in degrees.
    void MoveCheck(Vec3 ballPos, Vec3 hitPos, Vec3 hitPower, float aimAngle, bool isCurve, float curveValue,
                   float racketPower);
    /// Eases back to rest.
    void MoveReset(float xPivot);
    /// Stays where it is and turns to face along the table.
    void RotateReset();
    /// A developer's button for `PowerCheckIsRacket`.
    void PowerCheckChange();

    void OnStart() override;
    void OnFrame() override;

    /// The opponent's power rank sets the pace of a move, rather than the ball's speed.
    inline static RunLocal<bool> PowerCheckIsRacket;

    Ref<BallBase> ballMove;
    bool isCameraPlayer1 = true;
    /// A shot's target depth is `movePosZMax` and the shot's z over `zMoveMath`. Beyond `defaultPosZ` it also rises.
    float movePosZMax = -2.5F;
    float zMoveMath = 2;
    float defaultPosZ = -3.1F;
    /// Progress in a second.
    float moveSpeed = 1;
    float maxPower = 60;
    bool moveRotate = true;
    bool movePosition = true;

private:
    float PaceFor(float racketPower) const;
    float YawFor(float aimAngle, bool isCurve) const;
    void StartMove(bool toRest);

    View view;
    bool moveCheck = false;
    /// The move leads to rest, and `startPos` is local.
    bool backPos = false;
    float moveTime = 0;
    float ballSpeed = 1;
    Vec3 startPos{0};
    Quat startAngle{1, 0, 0, 0};
    Vec3 cameraPos{0};
    float cameraAngleX = 0;
    float cameraAngleY = 0;
    float xPivot = 0;
};
