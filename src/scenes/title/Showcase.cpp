#include "scenes/title/Showcase.h"

#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "foundation/data/Data.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "scenes/kit/Widgets.h"
#include "scenes/models/Backdrop.h"
#include "scenes/models/BallModel.h"

namespace scenes {
namespace {

using namespace widgets;
using engine::AnimationClip;
using engine::Ease;
namespace animate = engine::animate;

/// The camera shows 1.2 m from top to bottom in the plane z = 0, where the racket is.
constexpr float CameraDistance = 2.24F;
constexpr float FieldOfView = 30;
constexpr float FloorHeight = -0.115F;
constexpr float BallRadius = 0.026F;

/// From one stroke to the next.
constexpr float Beat = 2.6F;

/// The blade draws back while the ball is away, and meets it on the beat.
AnimationClip Stroke() {
    const auto swing = [](float atBall, float followThrough, float drawnBack) {
        return engine::Curve{{0, atBall},
                             {0.18F * Beat, followThrough, Ease::Out},
                             {0.84F * Beat, drawnBack, Ease::InOut},
                             {Beat, atBall, Ease::In}};
    };
    return {.tracks = {{"", animate::AngleY, swing(-18, -25, 2)},
                       {"", animate::AngleZ, swing(0, -4, 4)},
                       {"", animate::X, swing(0, 0.012F, -0.014F)},
                       {"", animate::Y, swing(0, 0.008F, -0.008F)}},
            .loop = true};
}

/// Out to the side on a high arc, and back on a lower one.
AnimationClip Flight() {
    const auto thereAndBack = [](float near, float far, float turn) {
        return engine::Curve{{0, near}, {turn * Beat, far, Ease::Out}, {Beat, near, Ease::In}};
    };
    return {.tracks = {{"", animate::X, thereAndBack(0.015F, 0.265F, 0.58F)},
                       {"", animate::Y, thereAndBack(0, 0.095F, 0.34F)},
                       {"", animate::Z, thereAndBack(-0.04F, -0.16F, 0.5F)}},
            .loop = true};
}

void AddBall(Node rally) {
    const Node ball = rally.AddChild("Ball");
    models::BuildBallModel(ball, BallRadius);
    const auto trail = ball.Add<engine::Trail>();
    trail->time = 0.4F;
    trail->width = 1.5F * BallRadius;
    trail->gradient = {theme::White.WithAlpha(0.4F), theme::White.WithAlpha(0)};
    Animate(ball, Flight());
}

void AddShadow(Node stand) {
    const Node shadow = stand.AddChild("Shadow");
    shadow.SetLocalPosition({0, FloorHeight, 0.1F});
    shadow.Add<engine::SpriteRenderer>(sprite::Glow, Vec2(0.56F, 0.085F))->color = theme::Night.WithAlpha(0.85F);
    const engine::Curve breath{{0, 1}, {0.18F * Beat, 0.94F, Ease::Out}, {0.84F * Beat, 1.06F, Ease::InOut}, {Beat, 1}};
    Animate(shadow, {.tracks = {{"", animate::Scale, breath}}, .loop = true});
}

/// Keeps the ball and the shadow out of sight while there is no racket.
class ShownWithRacket final : public engine::Component {
public:
    ShownWithRacket(Node racketParent, Node stand) : racketParent_(racketParent), stand_(stand) {}

    void OnLateFrame() override { stand_.SetActive(!racketParent_.Children().empty()); }

private:
    Node racketParent_;
    Node stand_;
};

/// A pen-hold racket hangs from its handle, so its blade is lower.
float BladeHeight() {
    const bool penHold = RacketData::PenRacketCheck(MstData::RacketById(Data::UseRacket()).racketModelNumber);
    return penHold ? 0.04F : 0.13F;
}

} // namespace

void BuildTitleBackdrop(Node scene) {
    BuildBackdrop(MenuCamera(scene, {0, 0, -CameraDistance}, FieldOfView));
}

Ref<ui::Image> BuildLogo(Node parent) {
    return Put(Named(Picture(parent, sprite::Logo), "Logo"), anchor::Top, {0, -128});
}

Node BuildRacketShowcase(Node scene) {
    const Node showcase = scene.AddChild("Showcase");
    // From the front, so that the face keeps its colours however it turns.
    const auto light = showcase.Add<engine::Light>();
    light->direction = {0.15F, -0.45F, 0.88F};
    light->color = {0.46F, 0.46F, 0.46F};
    const Node stand = showcase.AddChild("Stand");
    AddShadow(stand);

    const Node rally = stand.AddChild("Rally");
    rally.SetLocalPosition({-0.02F, BladeHeight(), 0});
    AddBall(rally);

    const Node hand = rally.AddChild("Hand");
    Animate(hand, Stroke());
    const Node racketParent = hand.AddChild("Racket");
    racketParent.SetLocalScale(Vec3(0.93F));
    racketParent.SetLocalEulerAngles({0, 0, 22});
    showcase.Add<ShownWithRacket>(racketParent, stand);
    return racketParent;
}

} // namespace scenes
