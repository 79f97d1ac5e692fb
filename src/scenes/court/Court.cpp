/*
 * Builds the court for a match or for training: hall, table, colliders, camera, ball and rackets.
 * BuildSetting makes what both kinds share, with the rackets still as bare nodes. AddPlayer and
 * AddOpponent then turn those nodes into the racket types that the mode needs. The player must
 * come first, because the opponent is linked to it in both directions. At the end each mode
 * connects its ball and sets what it alone uses.
 */
#include "scenes/court/Court.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/camera/AdjustAspect.h"
#include "match/ball/BallMove.h"
#include "match/camera/CameraMove.h"
#include "match/control/PlayGameController.h"
#include "match/opponent/EnemyAI.h"
#include "match/opponent/EnemyRacketTraining.h"
#include "match/racket/DemoPlayerRacket.h"
#include "match/racket/RacketPlay.h"
#include "match/racket/RacketTraining.h"
#include "match/training/TrainingGameController.h"
#include "scenes/court/Ball.h"
#include "scenes/court/MatchTuning.h"
#include "scenes/court/OpponentSwings.h"
#include "scenes/kit/Theme.h"
#include "scenes/models/Hall.h"
#include "scenes/models/Table.h"

namespace scenes {
namespace {

using engine::BoxCollider;

/// Only the finger's ray meets what is on this layer.
constexpr int TouchLayer = 8;
// Bit 8 alone. The rackets get this mask for the finger's ray, and the ball gets its complement.
constexpr std::uint32_t TouchMask = 1U << TouchLayer;

/// A court before its rackets' components are added.
struct Setting {
    // Copied at the start of both public builders, which then add the rackets to their own copy.
    Court court;
    Ref<BoundMark> boundMark;
    Node nearRacket;
    Node farRacket;
};

Ref<CameraMove> BuildCamera(Node parent) {
    // The rig holds the resting place and the tilt, so the camera inside it rests at local zero.
    const Node rest = parent.AddChild("CameraRig");
    rest.SetPosition(tuning::CameraPosition);
    rest.SetEulerAngles({tuning::CameraPitch, 0, 0});

    const Node node = rest.AddChild("Camera");
    const auto camera = node.Add<engine::Camera>();
    camera->fieldOfView = tuning::CameraFieldOfView;
    camera->order = theme::order::Camera;
    node.Add<KB::AdjustAspect>();
    const auto move = node.Add<CameraMove>({camera, {{0, 0}, {tuning::CameraEaseShare, 1, engine::Ease::InOut}}});
    move->zMoveMath = tuning::CameraRetreatDivisor;
    return move;
}

/// A box that hangs from the middle of its top.
Node AddSolid(Node parent, const char* name, float top, Vec3 size, BoxCollider::Surface surface = {}) {
    const Node node = parent.AddChild(name);
    node.SetTag(name);
    // The box is centred half its height below the given top. The net, NetTop - TableTop high,
    // thus ends exactly on the table.
    node.SetPosition({0, top - size.y / 2, 0});
    node.Add<BoxCollider>(size, surface);
    return node;
}

/// There is no floor to hit: a rally ends when the ball has fallen through it.
void BuildColliders(Node parent) {
    using namespace models;
    AddSolid(parent, BallBase::TableTag, TableTop, {TableWidth, tuning::TableThickness, TableLength},
             tuning::TableSurface);
    AddSolid(parent, BallBase::NetTag, NetTop, {NetWidth, NetTop - TableTop, tuning::NetThickness}, tuning::NetSurface);
    // A flat box at the height of the rackets, so a point where the finger's ray meets it is a
    // place for the racket. It is far wider than the table, to catch touches beside it as well.
    AddSolid(parent, "TouchPlane", tuning::RacketHeight, {200, 0, 200}).SetLayer(TouchLayer);
}

Node AddServeMarker(Node racket) {
    const Node marker = racket.AddChild("ServeMarker");
    // The racket's own height is taken off, so for a racket at RacketHeight the marker is at
    // ServeHeight. As a child it follows the racket.
    marker.SetLocalPosition({0, tuning::ServeHeight - tuning::RacketHeight, 0});
    return marker;
}

/// The order is that of each frame: the camera moves before the finger is followed, and the rackets before the waiting
/// ball follows them.
Setting BuildSetting(Node parent, Ref<GameControllerBase> controller) {
    const Node root = parent.AddChild("Court");
    root.Add<engine::Light>();
    models::BuildHall().SetParent(root);
    BuildColliders(root);

    Setting setting;
    Court& court = setting.court;
    court.tableBoard = models::BuildTable(root);
    court.camera = BuildCamera(root);
    setting.nearRacket = root.AddChild("PlayerRacket");
    setting.farRacket = root.AddChild("EnemyRacket");
    setting.boundMark = court::BuildBoundMark(root);
    court.ball = court::BuildBall(root.AddChild("Ball"), {.controller = controller,
                                                          .boundMark = setting.boundMark,
                                                          .nearServeMarker = AddServeMarker(setting.nearRacket),
                                                          .farServeMarker = AddServeMarker(setting.farRacket),
                                                          .layerMask = ~TouchMask});
    // The camera is built before the ball, so it can learn of it only now.
    court.camera->ballMove = court.ball;
    court::BuildBallGlimpse(setting.nearRacket, court.ball, court.camera->GetNode());
    return setting;
}

RacketBase::View RacketView(const Setting& setting, Node racket, Node hand) {
    // The model hangs from the hand and takes on its lean and scale. The hit box hangs from the
    // racket's node and stays free of both.
    return {setting.court.ball, setting.boundMark, hand.AddChild("RacketModel"), racket.AddChild("HitBox")};
}

template <class Racket, class Controller>
Ref<Racket> AddPlayer(const Setting& setting, Node node, Ref<Controller> controller) {
    // It leans forward, or the camera above would see it edge on.
    const Node hand = node.AddChild("Hand");
    hand.SetLocalEulerAngles({38, 0, 0});
    hand.SetLocalScale(Vec3(0.88F));

    // The same setup serves the match, training and demo rackets, so each Racket type used here
    // must have all the fields set below.
    const auto racket = node.Add<Racket>(RacketView(setting, node, hand));
    racket->collidePosition = tuning::PlayerHitBox;
    racket->Connect(controller);
    racket->mainCamea = setting.court.camera;
    racket->layerMask = TouchMask;
    // The player's racket has an EnemyAI too, with powers of its own for automatic play.
    racket->ai = node.Add<EnemyAI>();
    racket->aiServePower = tuning::AutoPlayServe;
    racket->aiHitPower = tuning::AutoPlayHit;
    // Placed last, once the view, the controller and the camera are set.
    racket->PlaceAt(racket->startRacketPosition);
    return racket;
}

template <class Racket, class Controller>
Ref<Racket> AddOpponent(const Setting& setting, Ref<PlayerRacket> player, Ref<Controller> controller) {
    const Node node = setting.farRacket;
    node.SetPosition(tuning::OpponentStart);
    // A trigger and not a solid box, so the racket notices the ball without the physics bouncing
    // it off.
    node.Add<BoxCollider>(tuning::OpponentTrigger, BoxCollider::Trigger);

    // It faces the player, and is drawn large enough for its strokes to be read from there.
    const Node stance = node.AddChild("Stance");
    stance.SetLocalPosition({0, tuning::ServeHeight - tuning::RacketHeight, 0.1F});
    stance.SetLocalEulerAngles({0, 180, 0});
    stance.SetLocalScale(Vec3(1.15F));
    const Node hand = stance.AddChild("Hand");
    // Both sets of swings share the animator on the hand. The turn and the scale are on the stance
    // above it, so the swings need not account for them.
    const EnemyRacket::Swings swings{hand.Add<engine::Animator>(), court::OpponentSwings(court::Grip::ShakeHand),
                                     court::OpponentSwings(court::Grip::PenHold)};

    const auto racket = node.Add<Racket>(RacketView(setting, node, hand), node.Add<EnemyAI>(), swings);
    racket->Connect(controller);
    racket->player = player;
    racket->mainCamera = setting.court.camera;
    // Where it starts and where it stands by default are two separate settings. The node was
    // already put at the first one above.
    racket->startRacketPosition = tuning::OpponentStart;
    racket->defaultRacketPosition = tuning::OpponentStance;
    racket->servePower = tuning::OpponentServe;
    // The link back, without which the player's racket would not know its opponent.
    player->enemy = racket;
    return racket;
}

Ref<DemoPlayerRacket> AddDemoPlayer(const Setting& setting, Ref<TrainingGameController> controller) {
    const Node node = setting.nearRacket.Parent().AddChild("DemoRacket");
    // Switched off before its components are added. It is a second racket beside the player's own,
    // not a replacement for it.
    node.SetActive(false);
    const auto racket = AddPlayer<DemoPlayerRacket>(setting, node, controller);
    racket->playerAnimator = node.Add<engine::Animator>();
    return racket;
}

} // namespace

MatchCourt BuildMatchCourt(Node parent, Ref<PlayGameController> controller, Ref<Judge> judge,
                           Ref<OperationMonitor> operationMonitor) {
    const Setting setting = BuildSetting(parent, controller);
    MatchCourt match{setting.court};
    match.player = AddPlayer<RacketPlay>(setting, setting.nearRacket, controller);
    match.enemy = AddOpponent<EnemyRacket>(setting, match.player, controller);

    match.ball->Connect(controller);
    match.ball->judge = judge;
    // Ball and both rackets share one monitor. It can be assigned only here, after both rackets
    // exist.
    match.ball->operationMonitor = match.player->operationMonitor = match.enemy->operationMonitor = operationMonitor;
    // The ball first shows when it glides to the first server.
    match.ball->GetNode().GetInChildren<engine::MeshRenderer>()->material.color = Color::Clear;
    return match;
}

TrainingCourt BuildTrainingCourt(Node parent, Ref<TrainingGameController> controller) {
    const Setting setting = BuildSetting(parent, controller);
    TrainingCourt training{setting.court};
    training.player = AddPlayer<RacketTraining>(setting, setting.nearRacket, controller);
    // Only training gives the player's racket a trigger. It takes its size from the racket's own
    // hit box, so the two cannot differ.
    setting.nearRacket.Add<BoxCollider>(training.player->collidePosition, BoxCollider::Trigger);
    training.demoPlayer = AddDemoPlayer(setting, controller);

    // It gets the real player and not the demo racket, so its links lead to the racket that the
    // player moves.
    training.enemy = AddOpponent<EnemyRacketTraining>(setting, training.player, controller);
    training.enemy->hitPower = tuning::OrdinaryFeed;
    training.enemy->trainingPlayer = training.player;
    training.enemy->rallyAiNumber.assign(tuning::RallyLessonRows.begin(), tuning::RallyLessonRows.end());
    // The aim hangs from the parent and not from the court's root. Its position is set in world
    // space.
    training.enemy->aimPosition = parent.AddChild("AimPosition");
    training.enemy->aimPosition.SetPosition(tuning::FeedAim);

    training.ball->Connect(controller);
    return training;
}

} // namespace scenes
