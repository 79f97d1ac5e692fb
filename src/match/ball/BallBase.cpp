/*
 * Moves the ball and judges the rally by flags that hits, contacts and frame checks share. A hit
 * sets `noHit` and clears `netOver`; crossing the net sets `netOver`; a landing counts only with
 * both set, and then frees the ball for the next hit. Serves differ: their first contact with the
 * table only sets `serveBoundCheck`. Every end of a rally goes through `EndRally`, after which
 * contacts are no longer judged until `StartSet` clears the flags.
 */
#include "match/ball/BallBase.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Trail.h"
#include "engine/ui/Canvas.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallIntervalMove.h"
#include "match/ball/BoundMark.h"
#include "match/control/GameControllerBase.h"
#include "match/stats/OperationMonitor.h"

namespace {

/// A cut brakes the ball, but not below this speed along the table.
constexpr float SlowestCut = 1;
/// A ball that lies on the table for longer is dead.
constexpr float LongestContact = 0.3F;
/// A ball that touches nothing for this long is lost, and is put where it counts as fallen.
constexpr float LongestFlight = 3;
// Its height must be below 0, since that is what `BallFallCheck` takes for a fall.
constexpr Vec3 LostPosition{-100, -100, -100};

// In seconds, counted from the first tap.
constexpr float DoubleTapWindow = 0.35F;
constexpr Vec3 TossForce{0, 0.35F, 0};
constexpr Vec3 TossGravity{0, -5, 0};

constexpr float FastestSpin = 100000;
constexpr Vec3 IdleSpin{17, 0, 0};

} // namespace

BallBase::BallBase(View view) : view(view) {}

void BallBase::OnCreate() {
    myRD = GetNode().Get<engine::RigidBody>();
    trail = GetNode().Get<engine::Trail>();
    // Remembered because `TrailSet` overwrites the trail's gradient, and a smash needs this one
    // back.
    smashTrail = trail->gradient;
    // Must be high enough for the torque in `RotateChenge`, as the body spins no faster than this.
    view.bollModel->maxAngularVelocity = FastestSpin;
}

void BallBase::StartSet() {
    StartRoutine(view.boundMark->MarkLost());
    gameControllerBase->serveInterval = true;
    if (view.intervalMove) {
        StartRoutine(view.intervalMove->IntervalStartSet());
    }

    // The model that shows the spin and the ball that flies are separate bodies, so both have to
    // be stopped. Without gravity the ball then hangs in place until `Release`.
    view.bollModel->Halt();
    myRD->Halt();
    myRD->useGravity = false;
    trail->SetEnabled(false);

    downForce = cutForce = curvePower = 0;
    boundCutPower = rotation = Vec3(0);
    smashCheck = hitIsPlayer1 = noRotate = false;

    rallyCount = 0;
    // A `hitPosZ` of 0 stands for no hit yet, which `NetOverCheck` reads as over the net.
    hitPosZ = irregularCheckTime = 0;
    play = rallyEnd = serveThrow = serveEnd = noHit = netOver = netTouch = irregular = false;
}

// Height and sideways place come from the marker, the latter kept within `serveSide` of the
// middle, which must not be negative. The caller chooses the depth `z`.
void BallBase::PlaceAtMarker(bool nearServer, float z) {
    const Vec3 marker = (nearServer ? view.player1ServePosition : view.player2ServePosition).Position();
    GetNode().SetPosition({std::clamp(marker.x, -serveSide, serveSide), marker.y, z});
}

// Shots

void BallBase::Hit(Vec3 power) {
    HitAction(power);
}

void BallBase::HitAction(Vec3 power) {
    // `noHit` holds from one hit to the next valid landing, so a ball cannot be struck twice in
    // between. A power with a NaN or an infinity is dropped before it can spoil the body's
    // velocity.
    if (!engine::IsFinite(power) || noHit) {
        return;
    }
    // Until the serve has touched the table, a hit is the serve itself and starts play. Later hits
    // only redirect the ball, except in training, where each one starts play.
    if (trainingGame || !serveBoundCheck) {
        BeginPlay();
    }
    HitResetAction(power);
}

void BallBase::BeginPlay() {
    // Replaces the gravity that `Toss` set for the throw.
    engine::Physics::SetGravity({0, grabity, 0});
    Release();
    gameControllerBase->serve = true;
    play = true;
}

void BallBase::HitResetAction(Vec3 power) {
    // Cleared first so that the power is the whole new velocity: a ball coming at -8 and hit with
    // 10 leaves at 10, not at 2.
    myRD->velocity = Vec3(0);
    myRD->AddForce(power, engine::ForceMode::VelocityChange);
    hitPosZ = Position().z;
    noHit = true;
    netOver = false;
    ++rallyCount;
}

// Any other gradient number leaves the present colours as they are.
void BallBase::TrailSet(bool set, float speed, int gradientNumber) {
    trail->SetEnabled(set);
    trail->time = speed;
    if (gradientNumber == SmashGradient) {
        trail->gradient = smashTrail;
    } else if (gradientNumber == NormalGradient) {
        trail->gradient = view.normalTrail;
    } else if (gradientNumber == CutGradient) {
        trail->gradient = view.cutTrail;
    }
}

void BallBase::RotateChenge(Vec3 angleCheck) {
    // One spin for each shot: further calls do nothing until a valid landing or a new set clears
    // `noRotate`.
    if (std::exchange(noRotate, true)) {
        return;
    }
    myRD->angularVelocity = Vec3(0);
    rotation = {angleCheck.z, angleCheck.x, angleCheck.x};
    // The sum of the three parts of `rotation`. With z 1 and x 2 it is 5 and the torque follows
    // the shot; with both 0 the ball gets the idle spin.
    const bool hasSpin = angleCheck.z + 2 * angleCheck.x != 0;
    view.bollModel->AddTorque(hasSpin ? rotation * rotatePower : IdleSpin);
}

void BallBase::ServeToss() {
    const std::span<const engine::Touch> touches = engine::Input::Touches();
    // A first touch on the interface is no tap for the serve. The tap timer stands still
    // meanwhile.
    if (!touches.empty() && ui::IsOverUi(touches.front().position)) {
        return;
    }
    if (engine::Input::PointerPressed() && ++doubleTap == 2) {
        Toss();
    }
    // The frame of the first tap already counts. With frames of 0.1 seconds the timer passes 0.35
    // in the fourth, and the tap is forgotten, so the next one is a first tap again.
    if (doubleTap == 1) {
        doubleTapTime += Time::Delta();
        if (doubleTapTime >= DoubleTapWindow) {
            doubleTap = 0;
            doubleTapTime = 0;
        }
    }
}

// Does not set `play`, so the forces of a shot stay off while the ball is in the air for the
// serve.
void BallBase::Toss() {
    doubleTap = 0;
    doubleTapTime = 0;
    serveThrow = true;
    myRD->AddForce(TossForce);
    engine::Physics::SetGravity(TossGravity);
    Release();
}

void BallBase::Release() {
    myRD->useGravity = true;
    if (view.intervalMove) {
        view.intervalMove->Finish();
    }
}

// Flight

void BallBase::OnFixedStep() {
    if (play) {
        BallFixedUpdate();
    }
}

void BallBase::BallFixedUpdate() {
    myRD->AddForce({0, -downForce, cutForce});
    Vec3& velocity = myRD->velocity;
    // The cut pushes against the flight, and the limit keeps it from stopping the ball or turning
    // it back. With a positive cut, a `z` of -5 stays, while -0.6 becomes -1.
    if (cutForce > 0) {
        velocity.z = std::min(velocity.z, -SlowestCut);
    } else if (cutForce < 0) {
        velocity.z = std::max(velocity.z, SlowestCut);
    }
    // At right angles to both the flight and the vertical, so it bends the path sideways without
    // lifting the ball. A velocity of (0, 0, 5) and a curve of 0.1 give (-0.5, 0, 0).
    myRD->AddForce(glm::cross(velocity, Vec3(0, curvePower, 0)));
}

// Contacts

void BallBase::OnContactBegin(Node other) {
    CollisionAction(other);
}

void BallBase::OnContactEnd(Node other) {
    CollisionExitAction(other);
}

void BallBase::CollisionAction(Node other) {
    // Any contact shows that the ball is not lost, so this comes before the rally and the tags are
    // looked at.
    irregular = false;
    irregularCheckTime = 0;
    if (rallyEnd) {
        return;
    }
    if (other.Tag() == NetTag) {
        netTouch = true;
    }
    if (other.Tag() != TableTag) {
        return;
    }

    // `bounce` stays true while the ball touches the table, so one contact is judged once. The
    // serve's first touch, on the server's own side, is only noted.
    if (serveBoundCheck && !bounce) {
        JudgeLanding();
    } else if (!serveBoundCheck && !netOver) {
        serveBoundCheck = bounce = true;
    }
}

void BallBase::CollisionExitAction(Node other) {
    irregular = true;
    if (other.Tag() == TableTag) {
        bounce = false;
        bounceTime = 0;
    }
}

void BallBase::JudgeLanding() {
    // Applied to this landing and cleared at the end, so that it does not kick the ball again at
    // the next one.
    myRD->AddForce(boundCutPower);
    Kitebase::Sound::SoundManager::PlaySe(SoundName::Se::SE_Bound);

    // A second bounce on the same side finds `noHit` already cleared, and a ball that comes down
    // on its hitter's side finds `netOver` still false.
    if (!noHit || !netOver) {
        EndRally(Ending::InvalidLanding);
    } else if (!serveEnd && netTouch) {
        EndRally(Ending::Let);
        return;
    } else {
        AcceptLanding();
    }
    bounce = true;
    boundCutPower = Vec3(0);
}

void BallBase::AcceptLanding() {
    netTouch = noHit = noRotate = false;
    view.boundMark->ShowUnder(Position());
    LandingAction();
    // Set last, so that during `LandingAction` it is still false for the landing of a serve.
    serveEnd = true;
}

void BallBase::EndRally(Ending ending) {
    rallyEnd = true;
    RallyEndAction(ending);
}

// The steps of a frame

void BallBase::BallPosUpdateSet(bool waiting, bool nearServer) {
    if (waiting) {
        PlaceAtMarker(nearServer, Position().z);
        if (view.intervalMove) {
            view.intervalMove->Move();
        }
    } else if (irregular) {
        // Counts only while the ball touches nothing. After 3 seconds the ball is moved far below
        // the table, where `BallFallCheck` ends the rally.
        irregularCheckTime += Time::Delta();
        if (irregularCheckTime >= LongestFlight) {
            myRD->velocity = Vec3(0);
            GetNode().SetPosition(LostPosition);
        }
    }
}

// Tells whether it has just ended the rally because the ball lies on the table instead of bouncing
// off.
bool BallBase::ZeroBoundCheck() {
    if (!bounce) {
        return false;
    }
    bounceTime += Time::Delta();
    if (bounceTime <= LongestContact) {
        return false;
    }
    bounceTime = 0;
    bounce = false;
    EndRally(Ending::ZeroBounce);
    if (operationMonitor) {
        operationMonitor->SpinCheck();
    }
    noHit = true;
    return true;
}

void BallBase::NetOverCheck() {
    // The net is taken to stand at 0, so places on opposite sides have a negative product: hit at
    // -1.4 and now at 0.2 gives -0.28.
    if (hitPosZ == 0 || hitPosZ * Position().z < 0) {
        netOver = true;
    }
}

bool BallBase::BallFallCheck() {
    if (Position().y >= 0) {
        return false;
    }
    EndRally(Ending::Fall);
    if (operationMonitor) {
        operationMonitor->SpinCheck();
        // Needs `noHit` as the flight left it: true if the last shot never landed validly. It is
        // therefore set to true, to block further hits, only after the monitor has been told.
        operationMonitor->OutCheck(noHit);
        operationMonitor->CrossCheck(Position().x);
    }
    noHit = true;
    return true;
}
