#pragma once

#include "match/master/EnemyMst.h"
#include "match/racket/RacketBase.h"
#include "match/racket/ShotModel.h"

#include <memory>

class CameraMove;
class EnemyAI;
class PlayerRacket;
class PlayGameController;

namespace engine {
struct AnimatorController;
} // namespace engine

/// The opponent's racket, on the far half. It plays like one row of the ladder: it serves, runs to where it expects the
/// player's ball, decides on a shot as the ball comes near, and plays it when the ball enters its trigger. Its node
/// needs that trigger and an `EnemyAI`.
class EnemyRacket : public RacketBase {
public:
    /// The values of the swing animator's parameter.
    enum class MotionNumber { Idle, RunLeft, RunRight, Normal, Smash, Curve, Stop, Cut };
    static constexpr const char* MotionParameter = "motion_number";

    struct Swings {
        Ref<engine::Animator> racketAnimation;
        std::shared_ptr<const engine::AnimatorController> shakeAnimator;
        std::shared_ptr<const engine::AnimatorController> penAnimator;
    };

    /// A developer's controls. A scene may have none.
    struct DeveloperControls {
        Ref<ui::Dropdown> aiNumberDropdown;
        Ref<ui::Text> aiStyleText;
        Ref<ui::Text> motionText;
    };

    EnemyRacket(View view, Ref<EnemyAI> ai, Swings swings);

    void Connect(Ref<PlayGameController> controller);
    /// Lists the ladder in the drop-down, and listens to it.
    void Connect(DeveloperControls controls);

    int AINumber() const { return aiNumber; }
    void SetAINumber(int number) { aiNumber = number; }
    bool IrregularBound() const { return irregularBound; }
    /// Makes a miss of the next shot likely.
    void SetIrregularBound(bool value) { irregularBound = value; }

    /// Becomes the opponent of row `aiNumber`, fresh and at its start.
    void Initialize();
    /// Takes a row's ranks, habits and racket, but keeps its stamina.
    void AISet(int rowNumber);
    /// A developer's choice of opponent.
    void AIChenge(int rowNumber);
    /// Prepares the next rally.
    void StartSet();

    /// Starts after the player's shot, or gives it up. `movePos` is the ball's movement since it was hit.
    void MoveCheck(Vec3 movePos, Vec3 hitPos, Vec3 shotPower, HitNumber hitNumber, bool cutCheck);
    /// Plays the serve or the rally shot, unless the ball may not be hit.
    void EnemyRacketHit();

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Node other) override;
    void OnTriggerExit(Node other) override;

    /// While `aiNumberSet` is on, `Initialize` takes this row instead of `aiNumber`.
    inline static RunLocal<int> setNumber;
    inline static RunLocal<bool> aiNumberSet;

    Ref<PlayerRacket> player;
    /// May be absent.
    Ref<CameraMove> mainCamera;

    int aiNumber = 0;
    /// The style of the coming shot.
    EnemyMst::EnemyStyle enemyStyle = EnemyMst::EnemyStyle::CenterAim;
    /// The base vectors of a serve and of a rally shot.
    Vec3 servePower{0};
    Vec3 hitPower{0, 3, -3};
    /// Divisors of the down force.
    int powerMathf = 100;
    int smashMathf = 500;
    int fastAddMathf = 100;
    /// From the row's speed to the progress of a chase.
    float speedMathf = 0.7F;

    /// In training: it plays rallies, and does not just feed.
    bool rallyTraining = false;

protected:
    /// One frame of the walk into the waiting ball.
    void StepTowardsNet() const;
    /// One frame of the chase.
    void RallyMove();
    void Roll();

    /// What its shots are aimed by.
    Node aimObje;
    bool trainingEnemy = false;

private:
    void WaitForGate();
    void PrepareServe();
    void SlideTo(float x) const;
    void SetMotion(MotionNumber motion) const;
    Routine RestAfter(float seconds);

    // The chase.

    float ExpectedDepth(Vec3 hitPos, Vec3 shotPower, HitNumber hitNumber, bool cutCheck) const;
    float ExpectedKick() const;
    void FollowCurve(Vec3 ballPosition);
    void PlaceOnRun(float toX, float progress) const;

    // The decision and the shot.

    void DecideHitCheck(float reach);
    void DecideHit();
    void CurveCheck(Vec3 aim);
    void CurveAction(Vec3 aim);
    void HitRotationSet(EnemyMst::EnemyStyle style);
    Vec3 BaseShot() const;
    void CountShot(bool isServe) const;
    void AimServe();
    void AimRallyShot(bool incomingWasHard);
    void KeepCurveOnTable();
    void AdjustNearNet();
    void RollMiss(bool incomingWasHard);
    float DownForce(bool smash) const;
    /// True for a cut.
    bool PutSpinOnBall();

    Ref<PlayGameController> gameController;
    Ref<EnemyAI> aI;
    Swings swings;
    DeveloperControls developer;

    // From the row.

    int level = 1;
    float moveSpeed = 0;
    /// Its speed when it has to run far back.
    float moveSpeedhalf = 0;
    float distanceGiveUp = 0;
    int curvePercent = 0;
    int cutParcent = 0;

    Vec3 moveFromPos{0};
    Vec3 moveToPos{0};
    /// The progress of the chase, and the factor that ends it once the ball has dropped.
    float moveTime = 0;
    float moveSpeedChenge = 1;
    bool moveStartCheck = false;
    /// It has given this ball up.
    bool moveGive = false;
    /// The chase leads far back, or far to the side.
    bool moveBack = false;
    bool moveSideShake = false;
    /// It has been following a curve, from and to where; and the ball's position a frame ago.
    bool curveMove = false;
    Vec3 curveFromPos{0};
    Vec3 curveToPos{0};
    Vec3 checkpos{0};

    bool decideHitCheck = false;
    bool isCurve = false;
    bool isCut = false;
    /// The cut will kick towards +x.
    bool cutLeft = false;
    float curvePower = 0;
    bool irregularBound = false;

    /// Since the gate opened for its own serve.
    float intervalWaitTime = 0;
    float serveHitPosX = 0;
    float zAngle = 0;
};
