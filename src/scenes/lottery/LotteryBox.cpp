/*
 * Builds the lottery box and the clip that plays the draw with it. BuildDrawAnimation lays out a
 * hidden root, with the box, light, sparkles and racket on a scaled stage, and DrawClip moves them
 * by their node names. Movement and sound take their main moments from the same constants, so they
 * shift together. BuildLotteryBox also serves alone, as a box that stands shut.
 */
#include "scenes/lottery/LotteryBox.h"

#include "menus/lottery/GachaManager.h"
#include "menus/lottery/GachaSound.h"
#include "scenes/kit/Widgets.h"

#include <array>

namespace scenes {
namespace {

using namespace widgets;
using engine::AnimationClip;
using engine::Curve;
using engine::Ease;
namespace animate = engine::animate;

/// Of the lid's centre while the box is shut.
constexpr float LidHeight = 230;

// The draw, in seconds.
constexpr float Landing = 0.22F;
// A shake lasts 0.42 s and the next starts 0.53 s after the one before, which leaves 0.11 s of
// rest. The last ends at 1.83 s, before Opening. They must rise and stand at least ShakeLength
// apart, or Rattle's keys would run out of order.
constexpr std::array ShakeStarts{0.35F, 0.88F, 1.41F};
constexpr float ShakeLength = 0.42F;
constexpr float Opening = 2;
constexpr float Risen = 2.55F;

/// Swings to and fro in each shake: by `swing` in the first, and more in each that follows.
Curve Rattle(float rest, float swing) {
    constexpr std::array Pattern{0.0F, 1.0F, -1.0F, 0.8F, -0.6F, 0.3F, 0.0F};
    // Seven shares make six steps of 0.07 s.
    constexpr float Step = ShakeLength / (Pattern.size() - 1);
    std::vector<Curve::Key> keys;
    for (float time : ShakeStarts) {
        for (const float share : Pattern) {
            keys.push_back({time, rest + share * swing, Ease::InOut});
            time += Step;
        }
        // From a swing of 5 the three shakes reach 5, 7.75 and about 12.
        swing *= 1.55F;
    }
    return Curve(keys);
}

/// The box flattens as it lands, and again as it gathers itself to burst.
Curve Squash(float amount) {
    // Width and height are given opposite signs: with 0.12 and -0.14 the box is 1.12 wide and 0.86
    // high just after landing, and 0.88 by 1.14 just after it opens.
    return {{Landing, 1},
            {Landing + 0.05F, 1 + amount, Ease::Out},
            {Landing + 0.14F, 1, Ease::InOut},
            {Opening - 0.2F, 1},
            {Opening, 1 + amount, Ease::Out},
            {Opening + 0.08F, 1 - amount, Ease::Out},
            {Opening + 0.3F, 1, Ease::OutBack}};
}

AnimationClip DrawClip() {
    constexpr float LidGone = Opening + 0.5F;
    // The key at 0 makes the nodes inactive again when the clip starts anew.
    const Curve fromOpening{{0, 0}, {Opening, 1, Ease::Step}};
    AnimationClip clip{.seconds = GachaManager::DrawSeconds};
    // Paths run from the animated root, so renaming a node in BuildDrawAnimation or
    // BuildLotteryBox cuts its track off. The racket's last key needs DrawSeconds to be later than
    // Risen.
    clip.tracks = {
        {"Stage/Halo", animate::Scale, {{0, 0.4F}, {Opening, 1.1F}}},
        {"Stage/Box/Body", animate::Y, {{0, 700}, {Landing, 0, Ease::In}}},
        {"Stage/Box/Body", animate::AngleZ, Rattle(0, 5)},
        {"Stage/Box/Body", animate::ScaleX, Squash(0.12F)},
        {"Stage/Box/Body", animate::ScaleY, Squash(-0.14F)},
        {"Stage/Box/Body/Lid", animate::X, {{Opening, 0}, {LidGone, 230}}},
        {"Stage/Box/Body/Lid", animate::Y, {{Opening, LidHeight}, {LidGone, 760, Ease::Out}}},
        {"Stage/Box/Body/Lid", animate::AngleZ, {{Opening, 0}, {LidGone, -110}}},
        {"Stage/Box/Body/Lid", animate::Alpha, {{LidGone - 0.2F, 1}, {LidGone, 0}}},
        {"Stage/Light", animate::Active, fromOpening},
        {"Stage/Light", animate::Scale, {{Opening, 0.1F}, {Risen, 1, Ease::Out}}},
        {"Stage/Burst", animate::Active, fromOpening},
        {"Stage/Racket", animate::Y, {{Opening, 200}, {Risen, 440, Ease::OutBack}, {GachaManager::DrawSeconds, 452}}},
        {"Stage/Racket", animate::Scale, {{Opening, 0}, {Risen, 1, Ease::OutBack}}},
        {"Stage/Racket", animate::AngleZ, {{Opening, 50}, {Risen, 0, Ease::OutBack}}},
        {"Flash", animate::Alpha, {{0, 0}, {Opening, 0.55F, Ease::Step}, {Opening + 0.25F, 0, Ease::Out}}},
    };
    for (const float start : ShakeStarts) {
        clip.events.push_back({start, [](Node) { GachaSound::BoxMoveSE(); }});
    }
    clip.events.push_back({Opening, [](Node) { GachaSound::BoxOpenSe(); }});
    clip.events.push_back({Risen, [](Node) { GachaSound::RacketGetSe(); }});
    return clip;
}

} // namespace

Node BuildLotteryBox(Node parent) {
    const Node box = parent.AddChild("Box");
    // The shadow belongs to the box and not to the body, so it stays in place while the body drops
    // and shakes.
    Picture(box, sprite::Glow, {520, 90}, theme::Night);
    const Node body = box.AddChild("Body");
    Put(Picture(body, sprite::LotteryBox), anchor::Bottom);
    Put(Named(Picture(body, sprite::LotteryLid), "Lid"), anchor::Center, {0, LidHeight});
    return box;
}

DrawAnimation BuildDrawAnimation(Node canvas, Action skip) {
    const Node root = Hidden(Fill(canvas.AddChild("Draw Animation")));
    Paint(root, {}, theme::Ink)->takesHits = true;

    const Node stage = Put(root.AddChild("Stage"), anchor::Center, {0, -300});
    // Offsets inside count 1.2 times: a racket at 452 ends 452 * 1.2 - 300 = 242.4 above the
    // centre.
    stage.SetLocalScale(Vec3(1.2F));
    Put(Named(Picture(stage, sprite::Glow, Vec2(1100), theme::Blue), "Halo"), anchor::Center, {0, 160});
    const Node light = Hidden(Put(stage.AddChild("Light"), anchor::Center, {0, 440}));
    Rays(light, 1000);
    Picture(light, sprite::Glow, Vec2(620), theme::Gold);
    BuildLotteryBox(stage);
    const auto racket = Named(Picture(stage, sprite::Rackets.front(), Vec2(380)), "Racket");
    Hidden(Put(Named(Sparkles(stage, 520), "Burst"), anchor::Center, {0, 240}));
    // Outside the stage, to cover the whole root, and made before the skip button, which stays
    // above the flash.
    Paint(Fill(root.AddChild("Flash")), {});

    const ButtonParts skipButton =
        Button(root, text::Skip, std::move(skip), {.tone = Tone::Quiet, .textSize = 28, .icon = sprite::IconSkip});
    Put(skipButton, anchor::BottomRight, {-theme::Margin, theme::BannerHeight + theme::Margin}, {220, 88});

    // On the same clock as the timer that ends it.
    AnimateInGameTime(root, DrawClip());
    return {root, racket, skipButton.root};
}

} // namespace scenes
