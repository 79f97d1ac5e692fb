// The demonstrations are not canned: the racket really moves like this, and the shot model makes the shot of it. Times
// are seconds since the serve gate opened, so they follow the feed's flight in MatchTuning.h.

#include "scenes/training/DemoStrokes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Trail.h"
#include "match/ball/BallBase.h"
#include "match/racket/DemoPlayerRacket.h"
#include "scenes/kit/Theme.h"

#include <numbers>

namespace scenes::training {
namespace {

using engine::AnimationClip;
using engine::Curve;
using engine::Ease;
namespace animate = engine::animate;

// The clips' tracks address these children of the racket by name, so AddDemoStrokes has to create
// its nodes under the same two names.
constexpr const char* TouchName = "Touch";
constexpr const char* RibbonName = "Ribbon";
// Serves as the trail's time and as the wait after a gesture, so the ribbon can run out before the
// racket drifts back.
constexpr float RibbonSeconds = 0.7F;

/// Where every demonstration begins and ends.
constexpr float ReadyZ = -1.85F;
/// When the ordinary feed is at the top of its bounce, over the end of the table.
constexpr float Meet = 1.08F;

struct Waypoint {
    float time;
    float x;
    float z;
    Ease ease = Ease::InOut;
};

Curve ActiveBetween(float from, float to) {
    return {{0, 0}, {from, 1, Ease::Step}, {to, 0, Ease::Step}};
}

// Each clip starts at x 0 and ReadyZ, so without waypoints the racket just stays there. Waypoints
// have to come in order of time, after 0. The finger is down throughout unless another curve is
// passed.
AnimationClip Through(const std::vector<Waypoint>& waypoints, Curve ribbon, Curve touch = {{0, 1}}) {
    std::vector<Curve::Key> x{{0, 0}};
    std::vector<Curve::Key> z{{0, ReadyZ}};
    for (const Waypoint& waypoint : waypoints) {
        x.push_back({waypoint.time, waypoint.x, waypoint.ease});
        z.push_back({waypoint.time, waypoint.z, waypoint.ease});
    }
    return {.tracks = {{"", animate::X, Curve(std::move(x))},
                       {"", animate::Z, Curve(std::move(z))},
                       {TouchName, animate::Active, std::move(touch)},
                       {RibbonName, animate::Active, std::move(ribbon)}}};
}

/// The racket takes up the stance, makes the traced gesture and, once the ball has landed, drifts back.
AnimationClip Stroke(Waypoint stance, std::vector<Waypoint> gesture, Curve touch = {{0, 1}}) {
    constexpr float StanceSeconds = 0.5F;
    constexpr float ReturnSeconds = 0.6F;

    // Copied before the inserts, which may move the vector's elements. The gesture needs at least
    // one point.
    const Waypoint finish = gesture.back();
    const float returnTime = finish.time + RibbonSeconds;
    // The stance is entered twice, at 0.5 seconds and at its own time, which has to be later, so
    // that the racket waits there. Drive waits from 0.5 to 0.91, swings until 1.28, holds its
    // finish until 1.98 and is home at 2.58; its ribbon shows from 0.86 to 1.98.
    gesture.insert(gesture.begin(), {{StanceSeconds, stance.x, stance.z}, stance});
    gesture.insert(gesture.end(), {{returnTime, finish.x, finish.z}, {returnTime + ReturnSeconds, 0, ReadyZ}});
    return Through(gesture, ActiveBetween(stance.time - 0.05F, returnTime), std::move(touch));
}

/// Round and round over the near half.
AnimationClip Wander() {
    constexpr int Steps = 64;
    constexpr float Seconds = 2.8F;

    std::vector<Waypoint> waypoints;
    // Step 0 is left out because Through sets that key. Step 16 is a quarter turn: 0.7 seconds, x
    // 0.55, z -1.25. The last step is back at the start, so the loop closes without a jump.
    for (int step = 1; step <= Steps; ++step) {
        const float share = static_cast<float>(step) / Steps;
        const float turn = 2 * std::numbers::pi_v<float> * share;
        const float z = ReadyZ + 0.6F * (1 - std::cos(turn));
        waypoints.push_back({share * Seconds, 0.55F * std::sin(turn), z, Ease::Linear});
    }
    AnimationClip clip = Through(waypoints, {{0, 1}});
    clip.loop = true;
    return clip;
}

AnimationClip Drive() {
    return Stroke({Meet - 0.17F, -0.04F, ReadyZ}, {{Meet + 0.2F, 0.04F, -0.95F}});
}

// Covers 1.3 in 0.1 seconds, against the drive's 0.9 in 0.37.
AnimationClip Smash() {
    return Stroke({Meet - 0.08F, 0, -2}, {{Meet + 0.02F, 0, -0.7F}});
}

// At Meet the racket is still running straight ahead; it turns aside 0.06 seconds later.
AnimationClip CurveRight() {
    return Stroke({Meet - 0.17F, 0, ReadyZ},
                  {{Meet + 0.06F, 0, -1.3F, Ease::In}, {Meet + 0.26F, 0.68F, -1.2F, Ease::Out}});
}

AnimationClip Cut() {
    // Draws away from the net, from z -1.2 back to -2, while the ball arrives.
    return Stroke({Meet - 0.46F, 0, -1.2F}, {{Meet + 0.42F, 0, -2}});
}

AnimationClip Stop() {
    constexpr float NetZ = -0.5F;
    return Through({{0.15F, 0, ReadyZ}, {0.75F, 0, NetZ}, {2.1F, 0, NetZ}, {2.8F, 0, ReadyZ}},
                   ActiveBetween(0.1F, 0.75F + RibbonSeconds));
}

AnimationClip TossAndServe(Ref<BallBase> ball) {
    constexpr float SecondTap = 1.25F;
    constexpr float Swing = SecondTap + 0.85F;

    // The finger lifts at 0.5, taps from 0.95 to 1.1 and comes down again at 1.25, the moment the
    // event tosses the ball. The swing starts 0.85 seconds after that, at 2.1.
    const Curve taps{{0, 1},
                     {SecondTap - 0.75F, 0, Ease::Step},
                     {SecondTap - 0.3F, 1, Ease::Step},
                     {SecondTap - 0.15F, 0, Ease::Step},
                     {SecondTap, 1, Ease::Step}};
    AnimationClip clip = Stroke({Swing, 0, ReadyZ}, {{Swing + 0.2F, 0, -0.95F}}, taps);
    clip.events.push_back({SecondTap, Bind(ball, &BallBase::Toss)});
    return clip;
}

} // namespace

Node AddDemoStrokes(Ref<DemoPlayerRacket> racket, Ref<BallBase> ball) {
    const auto controller = std::make_shared<engine::AnimatorController>();
    // The numbers do not follow the order of Lessons: moving about, the first lesson there, is 6
    // here.
    controller->states = {{"Ready", Through({}, {{0, 0}})},     {"DemoRacket_1", Drive()},
                          {"DemoRacket_2", CurveRight()},       {"DemoRacket_3", Stop()},
                          {"DemoRacket_4", TossAndServe(ball)}, {"DemoRacket_5", Cut()},
                          {"DemoRacket_6", Wander()},           {"DemoRacket_7", Smash()}};
    for (const engine::AnimatorController::State& state : controller->states) {
        // The parameter bears the state's own name, so that one name is enough to set off a
        // stroke.
        controller->transitions.push_back({.parameter = state.name, .state = state.name});
    }

    const auto ribbon = racket->GetNode().AddChild(RibbonName).Add<engine::Trail>();
    ribbon->time = RibbonSeconds;
    ribbon->width = 0.07F;
    ribbon->gradient = {theme::Gold.WithAlpha(0.9F), theme::Gold.WithAlpha(0.35F)};
    const Node touch = racket->GetNode().AddChild(TouchName);
    racket->playerAnimator->SetController(controller);
    return touch;
}

} // namespace scenes::training
