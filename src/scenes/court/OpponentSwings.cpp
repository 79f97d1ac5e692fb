/*
 * Builds the animations of the opponent's racket: a looping idle sway, and a clip for each entry
 * of a table of moves. A move gives only its wind-up and finish, as offsets from the ready
 * position, and shared times turn them into keys that start and end there. The grip is applied to
 * each key as the curves are built, so one table serves both grips. The motion number picks the
 * clip, which then leads back to the sway.
 */
#include "scenes/court/OpponentSwings.h"

#include "engine/animation/AnimatorController.h"
#include "match/opponent/EnemyRacket.h"

#include <array>

namespace scenes::court {
namespace {

using engine::AnimationClip;
using engine::Curve;
using engine::Ease;
using Motion = EnemyRacket::MotionNumber;

/// Away from the ready position. A positive x angle closes the blade over the ball.
struct Pose {
    Vec3 position{0};
    Vec3 angles{0};
};

// `name` is both the state's name and the target of its transition, so it must be unique among the
// moves and differ from "Idle".
struct Move {
    Motion motion;
    const char* name;
    Pose windUp;
    Pose finish;
};

// clang-format off
constexpr std::array<Move, 7> Moves{{
    {Motion::RunLeft,  "RunLeft",  {{0, 0.04F, 0},           {0, 10, -14}},   {{0, -0.01F, 0},         {0, 4, -5}}},
    {Motion::RunRight, "RunRight", {{0, 0.04F, 0},           {0, -10, 14}},   {{0, -0.01F, 0},         {0, -4, 5}}},
    {Motion::Normal,   "Normal",   {{0.06F, -0.06F, -0.14F}, {-8, 25, -18}},  {{-0.07F, 0.14F, 0.2F},  {28, -25, 22}}},
    {Motion::Smash,    "Smash",    {{0.12F, 0.2F, -0.25F},   {-25, 35, -30}}, {{-0.16F, 0.02F, 0.34F}, {55, -35, 45}}},
    {Motion::Curve,    "Curve",    {{0.22F, -0.03F, -0.1F},  {0, 45, -35}},   {{-0.24F, 0.1F, 0.14F},  {15, -50, 40}}},
    {Motion::Stop,     "Stop",     {{0, -0.05F, -0.05F},     {-30, 0, 0}},    {{0, 0.08F, 0.1F},       {-50, 0, 8}}},
    {Motion::Cut,      "Cut",      {{0.08F, 0.2F, -0.1F},    {-30, 15, -25}}, {{-0.06F, -0.1F, 0.18F}, {-65, -10, 20}}},
}};
// clang-format on

/// A stroke is decided about a fifth of a second before the ball arrives, which is then met on the way forward.
constexpr float WindUpTime = 0.1F;
// A ball met at about 0.2 s finds the racket a little past half of the time from 0.1 to 0.28.
// Moving either end shifts that point of the swing.
constexpr float FinishTime = 0.28F;
constexpr float RecoveryTime = 0.65F;

constexpr float SwayTime = 1.6F;
constexpr Pose Sway{{0, 0.02F, 0}, {0, 0, 4}};

struct Key {
    float time;
    Pose pose;
    Ease ease;
};

/// A pen-hold racket hangs below the hand, and is swung more from the wrist.
Pose HeldBy(Grip grip, const Pose& pose) {
    // The 160 is added to the ready pose too, so pen-hold clips begin and end at the same angle. A
    // finish of 22 about z becomes 22 * -1.3 + 160 = 131.4.
    return grip == Grip::ShakeHand ? pose
                                   : Pose{pose.position * 0.8F, pose.angles * Vec3(1, 1.2F, -1.3F) + Vec3(0, 0, 160)};
}

AnimationClip Through(Grip grip, std::initializer_list<Key> keys) {
    namespace animate = engine::animate;
    constexpr std::array Properties{animate::X,      animate::Y,      animate::Z,
                                    animate::AngleX, animate::AngleY, animate::AngleZ};

    AnimationClip clip;
    for (int i = 0; i < std::ssize(Properties); ++i) {
        std::vector<Curve::Key> curve;
        for (const Key& key : keys) {
            const Pose pose = HeldBy(grip, key.pose);
            // The first three properties read the position and the rest the angles: `i` = 4 takes
            // component 1 of the angles, for `AngleY`.
            curve.push_back({key.time, (i < 3 ? pose.position : pose.angles)[i % 3], key.ease});
        }
        clip.tracks.push_back({"", Properties[i], Curve(std::move(curve))});
    }
    return clip;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> OpponentSwings(Grip grip) {
    constexpr Key Ready{0, {}, Ease::Linear};

    // The first and last poses are equal, so the loop closes without a jump.
    AnimationClip idle = Through(grip, {Ready, {SwayTime / 2, Sway, Ease::InOut}, {SwayTime, {}, Ease::InOut}});
    idle.loop = true;

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.push_back({"Idle", std::move(idle)});
    for (const Move& move : Moves) {
        AnimationClip clip = Through(grip, {Ready,
                                            {WindUpTime, move.windUp, Ease::Out},
                                            {FinishTime, move.finish, Ease::InOut},
                                            {RecoveryTime, {}, Ease::InOut}});
        controller->states.push_back({move.name, std::move(clip), "Idle"});
        controller->transitions.push_back({EnemyRacket::MotionParameter, static_cast<int>(move.motion), move.name});
    }
    return controller;
}

} // namespace scenes::court
