#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"

class BallIntervalMove;
class BoundMark;
class GameControllerBase;
class Judge;
class OperationMonitor;

namespace engine {
class RigidBody;
class Trail;
} // namespace engine

/// The ball, and the keeper of a rally's rules. It carries the forces of the last shot, judges its contacts with the
/// table and the net, and notices every way in which a rally ends. What then happens is up to the derived class.
///
/// The net is the plane z = 0. The player, or player 1, has the near half (z < 0), and the opponent the far half.
class BallBase : public engine::Component {
public:
    struct View {
        /// The visible ball, a child that spins by itself.
        Ref<engine::RigidBody> bollModel;
        Ref<BoundMark> boundMark;
        /// May be absent.
        Ref<BallIntervalMove> intervalMove;
        /// Where the ball waits for the near and for the far server: only x and the height are read.
        Node player1ServePosition;
        Node player2ServePosition;
        /// The trail's own gradient is the smash's.
        engine::Gradient normalTrail;
        engine::Gradient cutTrail;
    };

    static constexpr const char* BallTag = "Ball";
    static constexpr const char* TableTag = "Table";
    static constexpr const char* NetTag = "Net";

    /// The gradient numbers of `TrailSet`.
    static constexpr int SmashGradient = 0;
    static constexpr int NormalGradient = 1;
    static constexpr int CutGradient = 2;
    static constexpr int GradientFor(bool smash, bool cut) {
        return cut ? CutGradient : smash ? SmashGradient : NormalGradient;
    }

    /// The node needs a `RigidBody` and a `Trail`.
    explicit BallBase(View view);

    Vec3 Position() const { return GetNode().Position(); }
    Vec3 BoundCutPower() const { return boundCutPower; }
    void SetBoundCutPower(Vec3 kick) { boundCutPower = kick; }

    /// Sends the ball off with exactly this velocity, unless it is not finite or the ball may not be hit.
    void Hit(Vec3 power);
    /// Whether a racket of this side may hit the ball now: not while it flies to its landing, and never twice in a
    /// row, since a racket that reaches over the net could otherwise touch its own return once that has landed.
    bool MayBeHitBy(bool player1) const { return !noHit && (rallyCount == 0 || hitIsPlayer1 != player1); }
    /// `speed` is the trail's length in seconds. An unknown gradient number keeps the present colours.
    void TrailSet(bool set, float speed, int gradientNumber);
    /// Spins the model, once in a flight.
    void RotateChenge(Vec3 angleCheck);

    /// Throws the waiting ball up for a serve.
    void Toss();

    /// Prepares the next rally and closes the serve gate.
    virtual void StartSet();

    void OnCreate() override;
    void OnFixedStep() override;
    void OnContactBegin(Node other) override;
    void OnContactEnd(Node other) override;

    Ref<engine::RigidBody> myRD;
    /// May be absent.
    Ref<OperationMonitor> operationMonitor;
    Ref<Judge> judge;

    float serveSide = 0.65F;
    /// The gravity during play.
    float grabity = -5;

    // What the last shot put on the ball.

    float downForce = 0;
    /// Along z, against the flight.
    float cutForce = 0;
    float curvePower = 0;
    /// The kick at the next landing.
    Vec3 boundCutPower{0};
    /// It was a smash or a cut, which tires whoever returns it.
    bool smashCheck = false;
    bool hitIsPlayer1 = false;

    // The rally so far.

    int rallyCount = 0;
    /// Presses towards the toss.
    int doubleTap = 0;
    bool serveThrow = false;
    /// The serve has been struck.
    bool play = false;
    /// In flight from a hit to its landing: no racket may hit.
    bool noHit = false;
    /// Nothing more is judged until the next `StartSet`.
    bool rallyEnd = false;

protected:
    enum class Ending { ZeroBounce, Fall, InvalidLanding, Let };

    virtual void BallFixedUpdate();
    virtual void HitAction(Vec3 power);
    /// The ball has landed validly.
    virtual void LandingAction() = 0;
    virtual void RallyEndAction(Ending ending) = 0;

    // The steps of a frame. Those that return a value tell whether they ended the rally.

    void BallPosUpdateSet(bool waiting, bool nearServer);
    bool ZeroBoundCheck();
    void NetOverCheck();
    bool BallFallCheck();
    void ServeToss();

    void PlaceAtMarker(bool nearServer, float z);

    Ref<GameControllerBase> gameControllerBase;
    bool trainingGame = false;
    /// The serve has bounced on the server's half, so table contacts are judged.
    bool serveBoundCheck = false;
    /// Since the last valid landing.
    bool netTouch = false;

private:
    static constexpr float rotatePower = 1000;

    void CollisionAction(Node other);
    void CollisionExitAction(Node other);
    void JudgeLanding();
    void AcceptLanding();
    void EndRally(Ending ending);
    void BeginPlay();
    void HitResetAction(Vec3 power);
    /// Lets the waiting ball go.
    void Release();

    View view;
    Ref<engine::Trail> trail;
    engine::Gradient smashTrail;

    float doubleTapTime = 0;
    float hitPosZ = 0;
    /// Since the last hit.
    bool netOver = false;
    /// The serve has landed validly.
    bool serveEnd = false;
    /// In a judged contact with the table, and for how long.
    bool bounce = false;
    float bounceTime = 0;
    /// It has left a collider and touched nothing since, and for how long.
    bool irregular = false;
    float irregularCheckTime = 0;
    /// The model has been given its spin for this flight, and which.
    bool noRotate = false;
    Vec3 rotation{0};
};
