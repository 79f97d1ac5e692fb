/*
 * Builds a match's dialogs and the overlay that announces an opponent, and returns the component
 * through which the caller drives each one. Dialog supplies the frame and its parts: rows go into
 * body, buttons into actions, sounds and controllers onto root. Where a controller is made here,
 * it is added before the button, because Bind needs it to exist. The start and pause dialogs bind
 * to the caller's PlayGameController instead.
 */
#include "scenes/match/MatchDialogs.h"

#include "foundation/sound/PlaySound.h"
#include "match/control/PlayGameController.h"
#include "match/dialog/ContinueDialog.h"
#include "match/dialog/EnemyStatusCheck.h"
#include "match/dialog/ScoreArrivalDialog.h"
#include "scenes/kit/Offer.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;
using engine::Align;
using engine::AnimationClip;
using engine::Ease;
namespace animate = engine::animate;

// The ball leaves at 0.5 s, while the finger is still moving up (0.3 to 0.6 s), so that it looks
// struck. It shrinks to 0.65 as if flying away. Both have alpha 0 at 0 s and at 1.4 s, which hides
// the jump back when the loop restarts.
AnimationClip SwipeUp() {
    return {.tracks = {{"Finger", animate::AnchoredY, {{0.3F, -38}, {0.6F, -8, Ease::InOut}}},
                       {"Finger", animate::Alpha, {{0, 0}, {0.15F, 1}, {1.2F, 1}, {1.4F, 0}}},
                       {"Ball", animate::AnchoredY, {{0.5F, 22}, {0.9F, 46, Ease::Out}}},
                       {"Ball", animate::Scale, {{0.5F, 1}, {0.9F, 0.65F, Ease::Out}}},
                       {"Ball", animate::Alpha, {{0, 0}, {0.15F, 1}, {1.2F, 1}, {1.4F, 0}}}},
            .loop = true};
}

// The finger's scale dips at 0.3 and 0.5 s for the two taps, and the ball goes up with the second.
// It is down again at 1.28 s, during the finger's swipe from 1.1 to 1.35 s, and flies off from
// there. Shift these times together, or the ball will move without a touch.
AnimationClip TapTwiceAndSwipe() {
    return {.tracks = {{"Finger", animate::Scale, {{0.2F, 1}, {0.3F, 0.8F}, {0.4F, 1}, {0.5F, 0.8F}, {0.6F, 1}}},
                       {"Finger", animate::AnchoredY, {{1.1F, -36}, {1.35F, -8, Ease::InOut}}},
                       {"Finger", animate::Alpha, {{0, 0}, {0.15F, 1}, {1.9F, 1}, {2.1F, 0}}},
                       {"Ball",
                        animate::AnchoredY,
                        {{0.5F, 20}, {0.9F, 44, Ease::Out}, {1.28F, 22, Ease::In}, {1.65F, 46, Ease::Out}}},
                       {"Ball", animate::Scale, {{1.28F, 1}, {1.65F, 0.65F, Ease::Out}}},
                       {"Ball", animate::Alpha, {{0, 0}, {0.15F, 1}, {1.9F, 1}, {2.1F, 0}}}},
            .loop = true};
}

/// A finger that keeps making a gesture at a ball, beside the words for it.
void AddHowTo(Node body, TextKey title, TextKey words, AnimationClip gesture) {
    const Node well = Well(body, 168);
    const Node stage = Sized(Box(well, "Gesture"), {104, 140});
    // The tracks of both gestures name their targets "Finger" and "Ball", so a child renamed here
    // must be renamed there too.
    Put(Named(Picture(stage, sprite::Finger, Vec2(76)), "Finger"), anchor::Center, {19, 0});
    Named(Picture(stage, sprite::Ball, Vec2(34)), "Ball");
    Animate(stage, std::move(gesture));

    const Node column = Flex(Column(well, 2, {.left = 12}));
    Label(column, title, {.size = 32, .color = theme::Mint, .heavy = true, .align = Align::Start, .oneLine = true});
    Label(column, words, {.size = 27, .align = Align::Start});
}

} // namespace

void AddTrophy(Node body) {
    const Node stage = Sized(Box(body, "Trophy"), {0, 200});
    Rays(stage, 280);
    PopIn(NodeOf(Picture(stage, sprite::IconTrophy, Vec2(140), theme::Gold)));
    Sparkles(stage, 220);
}

Ref<DialogOpenClose> BuildStartDialog(Node canvas, Ref<PlayGameController> controller) {
    const DialogParts dialog = Dialog(canvas, {.title = text::GetReady, .width = 650});
    AddHowTo(dialog.body, text::HowToHitTitle, text::HowToHit, SwipeUp());
    AddHowTo(dialog.body, text::HowToServeTitle, text::HowToServe, TapTwiceAndSwipe());
    // The controller receives this dialog's openClose with the click, so closing it is left to
    // DialogCloseNextCheck.
    PrimaryButton(dialog.actions, text::StartMatch,
                  Bind(controller, &PlayGameController::DialogCloseNextCheck, dialog.openClose));
    return dialog.openClose;
}

Ref<DialogOpenClose> BuildPauseMenu(Node canvas, const PauseMenu& menu) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Paused});
    Button(dialog.body, text::Resume, menu.resume, {.tone = Tone::Coral, .textSize = 38, .icon = sprite::IconPlay});
    // With no warning set, the label is left out altogether instead of leaving an empty row.
    if (menu.warning) {
        Label(dialog.body, menu.warning, style::Note);
    }
    Button(dialog.actions, text::ToTitle, menu.quit, {.tone = Tone::Quiet, .textSize = 32, .icon = sprite::IconHome});
    Button(dialog.actions, text::Retry, menu.retry, {.textSize = 32, .icon = sprite::IconRetry});
    return dialog.openClose;
}

Ref<DialogOpenClose> BuildPauseDialog(Node canvas, Ref<PlayGameController> controller) {
    // Resume calls the controller's PauseButton and not the dialog itself, so the controller takes
    // part in every way out that this menu offers.
    return BuildPauseMenu(canvas, {.resume = Bind(controller, &PlayGameController::PauseButton),
                                   .quit = Bind(controller, &PlayGameController::ClickQuit),
                                   .retry = Bind(controller, &PlayGameController::ClickRetry),
                                   .warning = text::LeavingLosesScore});
}

Ref<ScoreArrivalDialog> BuildScoreArrivalDialog(Node canvas) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Milestone});
    dialog.root.Add<PlaySound>(SoundName::Se::ME_ResultClear, true);
    AddTrophy(dialog.body);
    // The heading is created without a text; ScoreArrivalDialog holds the label and can fill it in
    // later.
    const auto arrival =
        dialog.root.Add<ScoreArrivalDialog>({dialog.openClose, ValueLabel(dialog.body, style::Heading)});
    PrimaryButton(dialog.actions, text::PlayOn, Bind(arrival, &ScoreArrivalDialog::Close));
    return arrival;
}

Ref<ContinueDialog> BuildContinueDialog(Node canvas) {
    // Like the result dialog, this one sets canCloseBack to false: the player has to choose one of
    // the two buttons.
    const DialogParts dialog = Dialog(canvas, {.title = text::ContinueTitle, .canCloseBack = false});
    dialog.root.Add<PlaySound>(SoundName::Se::SE_Break, true);

    const auto life = IconLabel(dialog.body, sprite::Heart, {.size = 96, .heavy = true, .oneLine = true});
    // The pulse is put on the text's parent, so that whatever shares that parent beats along with
    // the number.
    Pulse(life->GetNode().Parent());
    Label(dialog.body, text::ContinueOffer);
    const auto price = CoinPrice(dialog.body);

    const auto offer =
        dialog.root.Add<ContinueDialog>({.dialogObject = dialog.openClose, .priceText = price, .lifeText = life});
    QuietButton(dialog.actions, text::GiveUp, Bind(offer, &ContinueDialog::ClickQuit));
    Flex(PrimaryButton(dialog.actions, text::Continue, Bind(offer, &ContinueDialog::ClickContinue)), 1.25F);
    return offer;
}

Ref<EnemyStatusCheck> BuildEnemyStatus(Node canvas) {
    const Node overlay = Hidden(Fill(canvas.AddChild("Enemy Status")));
    // The filter is added before the rays, the racket and the labels, and it also carries the
    // button, which makes the backdrop itself the place to tap.
    const Node filter = BackFilter(overlay, 0.85F);
    Rays(overlay, 520, theme::Blue);
    PopIn(NodeOf(Picture(overlay, sprite::Rackets.at(1), Vec2(260))));
    Put(Label(overlay, text::NextOpponent, {.size = 52, .heavy = true}), anchor::Center, {0, 260}, {660, 90});
    const Node prompt = NodeOf(Put(Label(overlay, text::TapToContinue), anchor::Center, {0, -280}, {660, 60}));
    // The prompt starts hidden, and EnemyStatusCheck gets its node to show it. The button below
    // does not depend on it: it is bound from the start, and EndAction decides what a tap does.
    Pulse(Hidden(prompt));

    const auto status = overlay.Add<EnemyStatusCheck>({prompt});
    filter.Add<ui::Button>()->onClick.Add(Bind(status, &EnemyStatusCheck::EndAction));
    return status;
}

} // namespace scenes
