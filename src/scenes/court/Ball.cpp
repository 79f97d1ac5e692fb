/*
 * Builds the ball and what belongs to its looks: model, trail, shadow, landing mark and the disc
 * that shows it through a racket. The landing mark must exist before the ball, which gets it
 * through BallSetting. BuildBall puts the flight on the given node and the model on a child, and
 * joins them in BallMove. The shadow and the glimpse come after it, as both need the finished
 * ball.
 */
#include "scenes/court/Ball.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "match/ball/BallIntervalMove.h"
#include "match/ball/BallMove.h"
#include "match/ball/BallShadow.h"
#include "match/ball/BoundMark.h"
#include "scenes/Sprites.h"
#include "scenes/court/BallGlimpse.h"
#include "scenes/court/MatchTuning.h"
#include "scenes/models/BallModel.h"
#include "scenes/models/Table.h"

namespace scenes::court {
namespace {

/// Drawn larger than it is, so that it can be followed at the far end, and raised so that its underside is true.
constexpr float ModelRadius = 0.039F;
// Raising the larger model by the difference of the radii brings both undersides to the same
// height: with a ball radius r, the model's lowest point is at 0.039 - r - 0.039 = -r.
constexpr Vec3 ModelPosition{0, ModelRadius - tuning::BallRadius, 0};
/// Marks lie this far above the table, clear of its lines.
constexpr float MarkLift = 0.002F;

// The end keeps the hue and loses just its opacity. Fading to Color::Clear could shift the colour
// along the way.
constexpr engine::Gradient Fading(std::uint32_t rgb, float alpha) {
    return {Color::Hex(rgb, alpha), Color::Hex(rgb, 0)};
}

constexpr engine::Gradient NormalTrail = Fading(0xFFFFFF, 0.55F);
constexpr engine::Gradient CutTrail = Fading(0x35F0B4, 0.8F);
// Written out because it changes hue while it fades, which Fading cannot do.
constexpr engine::Gradient SmashTrail{Color::Hex(0xFFC83D, 0.95F), Color::Hex(0xE8453C, 0)};

/// A sprite that lies flat, just above its parent's origin.
Ref<engine::SpriteRenderer> AddFlatSprite(Node parent, Sprite picture, float diameter) {
    const Node node = parent.AddChild("Sprite");
    node.SetLocalPosition({0, MarkLift, 0});
    node.SetLocalEulerAngles({90, 0, 0});
    return node.Add<engine::SpriteRenderer>(picture, Vec2(diameter));
}

void BuildShadow(Ref<BallMove> ball) {
    // The shadow hangs beside the ball, not under it, so it does not inherit the ball's movement.
    // Its sprite adds a second lift, which puts it 0.002 + 0.002 = 0.004 above the table.
    const Node node = ball->GetNode().Parent().AddChild("BallShadow");
    node.SetPosition({0, models::TableTop + MarkLift, 0});
    const auto shadow = node.Add<BallShadow>({ball, AddFlatSprite(node, sprite::Circle, 0.045F)});
    // Large enough to last through the highest lob.
    shadow->startSize = 2;
    // Half the table's size, as distances are measured from the table's middle at the origin.
    shadow->sidePosition = models::TableWidth / 2;
    shadow->lengthPosition = models::TableLength / 2;
    shadow->inColor = Color::Hex(0x04102E, 0.5F);
    shadow->outColor = Color::Clear;
}

} // namespace

Ref<BoundMark> BuildBoundMark(Node parent) {
    const Node node = parent.AddChild("BoundMark");
    AddFlatSprite(node, sprite::Ring, 0.16F)->color.a = 0.5F;
    node.SetActive(false);
    return node.Add<BoundMark>();
}

Ref<BallMove> BuildBall(Node node, const BallSetting& setting) {
    node.SetTag(BallBase::BallTag);
    // Until the first rally is set up it waits behind the far end, where it casts no shadow.
    node.SetPosition({0, tuning::ServeHeight, 1.4F});

    const auto body = node.Add<engine::RigidBody>(tuning::BallRadius);
    body->mass = tuning::BallMass;
    body->drag = tuning::BallDrag;
    body->useGravity = false;
    // The court passes every layer but the touch layer here, so the ball ignores the plane that
    // the finger's ray meets.
    body->layerMask = setting.layerMask;

    const auto trail = node.Add<engine::Trail>();
    trail->width = 1.3F * ModelRadius;
    trail->gradient = SmashTrail;
    // The trail starts switched off. Its gradient here is the smash one, and BallMove is given the
    // other two.
    trail->SetEnabled(false);

    const Node model = models::BuildBallModel(node, ModelRadius);
    model.SetLocalPosition(ModelPosition);
    // A second body for the model alone, so its spin turns neither the ball's node nor the trail
    // on it.
    const auto spin = model.Add<engine::RigidBody>();
    spin->useGravity = false;
    // The glide moves the model within the ball's node, from 0.35 above it. It must end at
    // ModelPosition and not at zero, or the underside would end up too low.
    const auto glide = model.Add<BallIntervalMove>({.ballMaterial = model.Get<engine::MeshRenderer>(),
                                                    .moveStartPos = {0, 0.35F, 0},
                                                    .moveEndPos = ModelPosition,
                                                    .moveCurve = engine::Ease::Out});
    glide->gameController = setting.controller;

    const auto ball = node.Add<BallMove>({.bollModel = spin,
                                          .boundMark = setting.boundMark,
                                          .intervalMove = glide,
                                          .player1ServePosition = setting.nearServeMarker,
                                          .player2ServePosition = setting.farServeMarker,
                                          .normalTrail = NormalTrail,
                                          .cutTrail = CutTrail});
    BuildShadow(ball);
    return ball;
}

void BuildBallGlimpse(Node racket, Ref<BallMove> ball, Node camera) {
    const Node node = racket.AddChild("BallGlimpse");
    const auto disc = node.Add<engine::SpriteRenderer>(sprite::Circle, Vec2(2 * ModelRadius));
    disc->color = Color::Hex(0xFFF8E8, 0.6F);
    disc->SetEnabled(false);
    // The model is found through its glide component, so the disc follows what is drawn even while
    // the model is away from the ball's node.
    node.Add<BallGlimpse>({ball, ball->GetNode().GetInChildren<BallIntervalMove>()->GetNode(), camera, disc});
}

} // namespace scenes::court
