/*
 * Lays out what is seen during a lesson: the reminder with its progress bar, the popups, the
 * demonstration and next buttons, the top bar and the coin notice. BuildLessonHud also creates the
 * TutorialCheck and gives it the popups and the next button's plate, while GoalMeter reads the
 * goal's fraction from it into the bar. The wording for each lesson is built in advance, and
 * PerLesson switches it as the lesson number changes. BuildTopBar takes the checker, so it has to
 * come after BuildLessonHud.
 */
#include "scenes/training/LessonHud.h"

#include "engine/ui/Canvas.h"
#include "foundation/localization/Localization.h"
#include "foundation/sound/PlaySound.h"
#include "match/ball/BallMove.h"
#include "match/opponent/EnemyRacketTraining.h"
#include "match/racket/RacketTraining.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCoinGet.h"
#include "scenes/court/Court.h"
#include "scenes/court/MatchTuning.h"
#include "scenes/kit/Widgets.h"
#include "scenes/training/Lessons.h"

namespace scenes::training {
namespace {

using namespace widgets;
using engine::Ease;
namespace animate = engine::animate;

constexpr Color Orange = Color::Hex(0xFF7A1A);
constexpr float CardTop = 124;
constexpr Vec2 CardSize{ui::CanvasSize.x - 2 * theme::Margin, 92};
// Just below the card, 124 + 92 + 12 = 228 from the top; the demonstration button on the left and
// the next button on the right share this height.
constexpr float ButtonsTop = CardTop + CardSize.y + 12;
constexpr Vec2 ButtonSize{208, theme::SmallestHitArea};

/// Fills a bar as the lesson's goal comes nearer.
class GoalMeter final : public engine::Component {
public:
    GoalMeter(Ref<TutorialCheck> check, Ref<ui::Image> bar) : check_(check), bar_(bar) {}

    // Jumps straight to the present progress, so the bar does not slide from an old value when the
    // controls come back.
    void OnEnable() override { bar_->SetFillAmount(check_->GoalFraction()); }

    void OnLateFrame() override {
        constexpr float Eagerness = 12;
        // Closes a share of the remaining gap in each frame, at 60 frames a second 12 / 60 = 0.2
        // of it, so the bar slows down as it catches up.
        bar_->SetFillAmount(engine::Lerp(bar_->FillAmount(), check_->GoalFraction(), Eagerness * Time::Delta()));
    }

private:
    Ref<TutorialCheck> check_;
    Ref<ui::Image> bar_;
};

/// Gives the bar.
Ref<ui::Image> BuildReminder(Node hud) {
    const Node card = Put(Box(hud, "Reminder", CardSize), anchor::Top, {0, -CardTop});
    Paint(card, sprite::Card);
    PerLesson(card, [&](int number) {
        return NodeOf(Fill(Label(card, Lessons.at(number).reminder, {.size = 32, .heavy = true, .oneLine = true}),
                           {.left = theme::Gap, .top = 4, .right = theme::Gap, .bottom = 28}));
    });
    // At 14 high and 14 up from the card's bottom, the meter just fills the 28 that the reminder's
    // text leaves free.
    const auto bar = Meter(card, {CardSize.x - 4 * theme::Margin, 14});
    Put(bar->GetNode().Parent(), anchor::Bottom, {0, 14});
    return bar;
}

/// A word that springs up over the far end of the table.
Node Popup(Node hud, TextKey text, Color color, float size) {
    const Node popup = Hidden(Put(Box(hud, std::string(text.name), {660, 110}), anchor::Center, {0, 210}));
    Fill(Outlined(Label(popup, text, {.size = size, .color = color, .heavy = true, .oneLine = true})));
    AnimateInGameTime(popup, {.tracks = {{"", animate::Scale, {{0, 0.4F}, {0.22F, 1, Ease::OutBack}}},
                                         {"", animate::Alpha, {{0, 0}, {0.06F, 1}, {0.65F, 1}, {0.8F, 0}}}}});
    return popup;
}

Node Praise(Node hud, TextKey text) {
    const Node popup = Popup(hud, text, theme::Gold, 76);
    // The first child is the label that Popup made. It is brought to the front after the sparkles
    // are added, so that they do not cover the word.
    const Node word = popup.Children().front();
    Sparkles(popup, 380);
    word.MoveToFront();
    popup.Add<PlaySound>(SoundName::Se::SE_PlayerPoint, true);
    return popup;
}

Node Consolation(Node hud, TextKey text) {
    return Popup(hud, text, theme::Mist, 56);
}

/// The checker shows and tints the plate, so here the plate is the whole button.
ButtonParts BuildNextButton(Node hud) {
    const Node place = Put(Box(hud, "Next Place", ButtonSize), anchor::TopRight, {-theme::Margin, -ButtonsTop});
    const Node root = Hidden(Fill(Named(Row(place, 4, {.left = 12, .bottom = 8}), "NextLesson")));
    const ButtonParts parts{.root = root,
                            .button = root.Add<ui::Button>(),
                            .face = root,
                            .plate = Paint(root, sprite::ButtonWhite, theme::Blue),
                            .label = ValueLabel(root, {.size = 34, .heavy = true, .oneLine = true})};
    Picture(root, sprite::IconChevronRight, Vec2(38));
    parts.plate->takesHits = true;
    AddPressFeedback(parts.button, root);
    return parts;
}

Node LessonNumber(Node bar, int number) {
    const auto label = Outlined(ValueLabel(bar, {.size = 28, .heavy = true, .oneLine = true}));
    // Lessons are counted from 0 inside, so the first is shown as 1.
    label->SetText(engine::Format(Kitebase::Localization::Localization::GetText(text::LessonNumber), number + 1,
                                  TutorialCheck::LessonCount));
    return NodeOf(Put(label, anchor::Center, {}, {280, 60}));
}

} // namespace

LessonHud BuildLessonHud(Node parent, const TrainingCourt& court, Ref<TrainingGameController> controller) {
    const Node root = Hidden(Fill(parent.AddChild("Lesson Hud")));
    const Node hud = Fill(root.AddChild("Controls"));
    // The same node serves each lesson, so the controls are hidden only after the last one. The
    // switch sits on the root, because on the controls it would go inactive with them and could
    // not bring them back.
    PerLesson(root, [&](int) { return hud; });
    const auto bar = BuildReminder(hud);
    Put(Button(hud, text::WatchDemo, Bind(controller, &TrainingGameController::WatchDemoAgain),
               {.tone = Tone::Quiet, .textSize = 28, .icon = sprite::IconVideo}),
        anchor::TopLeft, {theme::Margin, -ButtonsTop}, ButtonSize);
    const ButtonParts next = BuildNextButton(hud);

    // A child of the controller and not of the HUD, so that hiding the HUD does not deactivate the
    // checker too.
    const Node checker = Hidden(controller->GetNode().AddChild("TutorialCheck"));
    const auto check = checker.Add<TutorialCheck>(
        {.trainingGameController = controller,
         .player = court.player,
         .enemy = court.enemy,
         .ball = court.ball,
         .addCheckUIs = {Praise(hud, text::PraiseNice), Praise(hud, text::PraiseGreat), Praise(hud, text::PraiseGood)},
         .missCheckUIs = {Consolation(hud, text::MissAgain), Consolation(hud, text::MissNext)},
         .nextTutorialButton = next.plate,
         .nextTutorialDefaultColor = next.plate->GetColor(),
         .nextTutorialOrangeColor = Orange,
         .shortFeed = tuning::ShortFeed});
    // Bound only here because the button comes before the checker, which is built from the
    // button's plate.
    next.button->onClick.Add(Bind(check, &TutorialCheck::TutorialNextSkip));
    hud.Add<GoalMeter>(check, bar);
    return {root, check, next.label};
}

void BuildTopBar(Node canvas, Ref<TrainingGameController> controller, Ref<TutorialCheck> tutorialCheck) {
    const Node bar =
        Put(Box(canvas, "Top Bar", {CardSize.x, theme::SmallestHitArea}), anchor::Top, {0, -theme::Margin});
    // After the last lesson the whole bar goes, its pause button included. The second switch, on
    // the bar itself, picks the lesson's number.
    PerLesson(canvas, [&](int) { return bar; });
    PerLesson(bar, [&](int number) { return LessonNumber(bar, number); });
    Put(PauseButton(bar, Bind(controller, &TrainingGameController::ForcedPauseButton)), anchor::Right);
    // Decided once, when the scene is built: if the flag is already set, no skip button is made.
    if (!*TutorialCheck::OnceTutorial) {
        Put(Button(bar, text::SkipTutorial, Bind(tutorialCheck, &TutorialCheck::ClickTutorialAllSkip),
                   {.tone = Tone::Quiet, .textSize = 28}),
            anchor::Left, {}, {184, theme::SmallestHitArea});
    }
}

Ref<ui::Text> BuildCoinNotice(Node canvas) {
    constexpr float Height = 76;

    const Node notice =
        Hidden(Plaque(canvas, "Coin Notice", Height, {.left = 24, .right = 32}, sprite::Pill, theme::Gold));
    Put(notice, anchor::Bottom, {0, theme::BannerHeight + 12});
    Sparkles(notice, 300);
    Picture(notice, sprite::Coin, Vec2(52));
    notice.Add<PlaySound>(SoundName::Se::SE_CoinGet, true);
    // The fade takes its end from the component's own time, so the two agree. The keys stay in
    // order only while that time is above 0.35 seconds, since the fade begins 0.25 before it and
    // the notice is fully visible at 0.1.
    const float seconds = notice.Add<TutorialCoinGet>({notice})->activeOffTime;
    AnimateInGameTime(notice,
                      {.tracks = {{"", animate::Scale, {{0, 0.3F}, {0.3F, 1, Ease::OutBack}}},
                                  {"", animate::Alpha, {{0, 0}, {0.1F, 1}, {seconds - 0.25F, 1}, {seconds, 0}}}}});
    // BuildTrainingScene reaches the notice through this label's parent, so the label has to stay
    // its direct child.
    return ValueLabel(notice, {.size = 34, .color = theme::Ink, .heavy = true, .oneLine = true});
}

} // namespace scenes::training
