#pragma once

#include "engine/Prelude.h"

class BallBase;
class BoundMark;
class GameControllerBase;
class OperationMonitor;

/// What both rackets of a rally share: four ranks that stamina turns into effective values, the box in which the ball
/// counts as touched, and the roll of the model about an unseen body.
class RacketBase : public engine::Component {
public:
    struct View {
        Ref<BallBase> ball;
        Ref<BoundMark> boundMark;
        /// The parent of the racket's model.
        Node RacketModel;
        /// The centre of the hit box, a child.
        Node colldeCenterObject;
    };

    explicit RacketBase(View view);

    Vec3 Position() const { return GetNode().Position(); }
    bool ChaseMoveCheck() const { return chaseMoveCheck; }
    void SetChaseMoveCheck(bool value) { chaseMoveCheck = value; }

    /// Works the effective values out from the ranks and the stamina.
    void StatusCheck();
    void StaminaDown(float downCount);
    /// After each point: a little, or most of it after a miss.
    void StaminaRecovery();

    /// The ball's centre is in the hit box.
    bool BallCollisionCheck() const;

    /// Rolls the model outwards from the body. With `chaseMove`, a racket at its grip's own depth keeps its angle.
    void RacketRotation(Vec3 position, bool chaseMove);
    /// Starts the body towards a place beside a ball that will arrive at `aimPosX`.
    void ChasePosSet(float aimPosX);
    /// Starts the body towards `toX`.
    void RotationMoveSest(float toX);
    /// One frame of the body's glide.
    void RacketRotateUpdate();
    /// Places the model by the stored grip.
    void RacketTouchGripSet() const;

    /// The direction on the table from one position to another, in degrees clockwise from +z.
    static float GetAgnle(Vec3 start, Vec3 end);

    /// Fills the stamina.
    void OnStart() override;

    /// Shots use stamina.
    inline static RunLocal<bool> staminaDown{true};

    /// May be absent.
    Ref<OperationMonitor> operationMonitor;

    Vec3 startRacketPosition{0, 0.95F, -1.7F};
    /// The height and depth at which it moves by itself.
    Vec3 defaultRacketPosition{0, 0.95F, -1.5F};
    /// The size of the hit box.
    Vec3 collidePosition{0.6F, 1.6F, 0.4F};

    float powerRank = 1;
    float spinRank = 1;
    float staminaRank = 1;
    float controlRank = 1;
    float maxStamina = 100;
    float stamina = 100;

    // The effective values.

    float power = 1;
    float spin = 1;
    /// How much of it has been lost: 0 when fresh.
    float control = 0;
    /// The sideways scatter, in hundredths.
    int slide = 0;

    /// The velocity of the last shot.
    Vec3 resultPower{0};
    /// Shots since the last smash.
    int nonSmashCount = 0;
    /// A shot of this point was a miss.
    bool miss = false;
    bool chaseMoveCheck = false;

protected:
    static constexpr float LeastStamina = 1;

    void FillStamina();
    /// Puts the model in, and learns how it is held.
    void LoadModel(int modelNumber, int materialId);
    /// A random sideways error, which grows as the stamina falls.
    float DrawScatter() const;
    void FadeLandingMark();

    /// Hits the ball with `resultPower`, and keeps the hit for `TakeHitReport`.
    void StrikeBall();
    static void PlayHitSound(bool smash);
    /// True once for each hit, as soon as the ball has moved: `ballPosCheck` then holds that movement.
    bool TakeHitReport();

    Ref<GameControllerBase> gameControllerBase;
    Ref<BallBase> ball;
    Ref<BoundMark> boundMark;
    Node RacketModel;
    Node modelChild;
    Node colldeCenterObject;

    bool isPlayer = true;
    bool isRacketPen = false;

    Vec3 ballHitPos{0};
    Vec3 ballPosCheck{0};
    bool ballHitCheck = false;

    /// Its x is the body's.
    Vec3 chaseStartPos{0};
    /// The body is gliding.
    bool motionSetCheck = false;

private:
    float rotationAngle = 0;
    float rotationSetFromX = 0;
    float rotationSetToX = 0;
    float motionLerpTime = 0;
};
