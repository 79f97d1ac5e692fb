/*
 * Builds the display over a running match: lives, pause button, score, level bar and the level-up
 * show. The helpers return references to the texts, slider and animator that change, and BuildHud
 * passes them to one ScoreManager on the HUD's root node. Levels stand in two places, so the bar's
 * discs and those of the level-up are handed over as pairs.
 */
#include "scenes/match/Hud.h"

#include "foundation/sound/PlaySound.h"
#include "match/score/ScoreManager.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;
using engine::Ease;
namespace animate = engine::animate;

// The fade in BuildLevelUp ends at this time. Below 0.9 s the new disc would still be growing when
// the fade begins.
constexpr float LevelUpSeconds = 1.5F;

struct LevelBar {
    Ref<ui::Slider> slider;
    Ref<ui::Text> current;
    Ref<ui::Text> next;
};

/// A number on a disc.
Ref<ui::Text> LevelDisc(Node place, float size, Color disc, Color ink = theme::White) {
    Paint(Sized(place, Vec2(size)), sprite::Circle, disc);
    // The digits scale with the disc: 54 gives a text size of about 28, and 180 gives 93.6.
    return Fill(ValueLabel(place, {.size = size * 0.52F, .color = ink, .heavy = true, .oneLine = true}), {.bottom = 2});
}

LevelBar BuildLevelBar(Node hud) {
    constexpr float DiscSize = 54;
    const Node bar = Put(Box(hud, "Level Bar", {372, DiscSize}), anchor::Top, {0, -130});
    // The pill starts (372 - 288) / 2 = 42 from each end, so the discs, 54 wide and made after it,
    // cover 12 of it. The meter is 8 narrower and 8 lower, which leaves a rim of 4.
    Picture(bar, sprite::Pill, {288, 28}, theme::Edge);
    const auto fill = Meter(bar, {280, 20});
    return {.slider = bar.Add<ui::Slider>({.fill = fill}),
            .current = LevelDisc(Put(bar.AddChild("Level"), anchor::Left), DiscSize, theme::Blue),
            .next = LevelDisc(Put(bar.AddChild("Next Level"), anchor::Right), DiscSize, theme::Edge, theme::Mist)};
}

struct LevelUp {
    Ref<engine::Animator> animator;
    Ref<ui::Text> oldLevel;
    Ref<ui::Text> newLevel;
};

/// The old level's disc is pushed aside by the new one's, in a burst of gold.
LevelUp BuildLevelUp(Node hud) {
    const Node root = Hidden(Put(Box(hud, "Level Up"), anchor::Center, {0, 120}));
    root.Add<PlaySound>(SoundName::Se::SE_StatusUP, true);
    Rays(root, 620);
    // Hidden until the clip switches it on at Swap, by the node name "Sparkles".
    Hidden(Sparkles(root, 330));
    const auto oldLevel = LevelDisc(root.AddChild("Old"), 150, theme::Blue);
    const auto newLevel = LevelDisc(root.AddChild("New"), 180, theme::Gold, theme::Ink);
    const auto title = Outlined(Label(root, text::LevelUp, {.size = 76, .heavy = true, .oneLine = true}));
    Put(title, anchor::Center, {0, 160}, {660, 110});

    // By now the old disc has shrunk away, from 0.28 s on; the new one then grows until 0.7 s.
    constexpr float Swap = 0.4F;
    // The point waits for this animation, so it must stop with a pause.
    const auto animator = AnimateInGameTime(
        root, {.tracks = {{"", animate::Scale, {{0, 0.4F}, {0.3F, 1, Ease::OutBack}}},
                          {"", animate::Alpha, {{0, 0}, {0.1F, 1}, {LevelUpSeconds - 0.2F, 1}, {LevelUpSeconds, 0}}},
                          {"Old", animate::Scale, {{Swap - 0.12F, 1}, {Swap, 0, Ease::In}}},
                          {"New", animate::Scale, {{Swap, 0}, {Swap + 0.3F, 1, Ease::OutBack}}},
                          {"Sparkles", animate::Active, {{0, 0}, {Swap, 1, Ease::Step}}}}});
    return {animator, oldLevel, newLevel};
}

} // namespace

Ref<ScoreManager> BuildHud(Node content, Action pause) {
    const Node hud = Fill(content.AddChild("Hud"));

    const CounterParts lives = Named(Counter(hud, sprite::Heart, 140), "Lives");
    lives.root.Get<ui::Image>()->SetColor(theme::Edge);
    Put(lives, anchor::TopLeft, {theme::Margin, -theme::Margin - 14});
    Put(PauseButton(hud, std::move(pause)), anchor::TopRight, Vec2(-theme::Margin));

    const auto score = Named(Outlined(ValueLabel(hud, {.size = 104, .heavy = true, .oneLine = true})), "Score");
    score->GetNode().SetAnchors(anchor::Top, anchor::Top);
    score->GetNode().SetAnchoredPosition({0, -72});
    Sized(score, {370, 156});
    BumpOnChange(score);
    BumpOnChange(lives.label);

    const LevelBar bar = BuildLevelBar(hud);
    const LevelUp levelUp = BuildLevelUp(hud);
    // The pairs keep both displays in step: the old disc goes with the current level and the new
    // disc with the next one.
    return hud.Add<ScoreManager>({.scoreText = score,
                                  .lifeText = lives.label,
                                  .currentLevelTexts = {bar.current, levelUp.oldLevel},
                                  .nextLevelTexts = {bar.next, levelUp.newLevel},
                                  .levelSlider = bar.slider,
                                  .levelUpAnimator = levelUp.animator});
}

} // namespace scenes
