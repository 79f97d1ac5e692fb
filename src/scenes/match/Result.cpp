/*
 * Builds the dialog that ends a match: the score, a slot for a record's mark, three best scores,
 * the coins won, and buttons to quit or retry. ResultDialog receives the labels and nodes made
 * here and fills them. Two timed events on the dialog's root then run the opening: the first makes
 * room for the mark or plays the sigh, the second sets off the celebration. Both ask ResultDialog
 * for the outcome when they fire, so it must be known before the dialog opens.
 */
#include "scenes/match/Result.h"

#include "foundation/sound/PlaySound.h"
#include "match/dialog/ResultDialog.h"
#include "match/dialog/ResultScore.h"
#include "scenes/kit/Widgets.h"
#include "scenes/settings/RatingPrompt.h"

namespace scenes {
namespace {

using namespace widgets;
using engine::Ease;
namespace animate = engine::animate;

/// The mark of a record lands once the frame has settled.
constexpr float RecordDelay = 0.45F;

Ref<ResultScore> MatchScore(Node body) {
    const Node column = Column(body, 10);
    const auto title = ValueLabel(column, {.color = theme::Mist, .oneLine = true});
    // The digits need less room than their line does.
    const Node digits = Sized(Box(column, "Match Score"), {0, 150});
    const auto score = ValueLabel(digits, {.size = 160, .color = theme::Gold, .heavy = true, .oneLine = true});
    // Negative insets let the text overhang its box: 150 + 48 + 42 gives it a height of 240, while
    // the column still reserves only 150.
    Fill(score, {.top = -48, .bottom = -42});
    return column.Add<ResultScore>({title, score});
}

Ref<ResultScore> BestScore(Node column) {
    const Node well = Well(column, 62);
    const auto title = Flex(ValueLabel(well, style::Caption));
    return well.Add<ResultScore>({title, ValueLabel(well, style::Figure)});
}

Node RecordMark(Node slot) {
    // The mark starts hidden, with its sound and its landing animation already on it, so that both
    // belong to the moment it is shown.
    const Node mark =
        Hidden(Plaque(slot, "New Record", 52, {.left = 30, .right = 30, .bottom = 3}, sprite::Pill, theme::Coral));
    Label(mark, text::NewRecord, {.heavy = true, .oneLine = true});
    mark.SetLocalEulerAngles({0, 0, 4});
    mark.Add<PlaySound>(SoundName::Se::SE_BestScore, true);
    Animate(mark, {.tracks = {{"", animate::Scale, {{0, 2.4F}, {0.28F, 1, Ease::OutBack}}},
                              {"", animate::Alpha, {{0, 0}, {0.1F, 1}}}}});
    return mark;
}

// ResultDialog takes both: the root as getCoinObject and the count as getCoinText.
struct CoinLine {
    Node root;
    Ref<ui::Text> count;
};

CoinLine CoinsWon(Node body) {
    const Node line = Named(Row(body, 0), "Coins Won");
    // The plus sign is a text of its own, so setting the count never has to include it.
    IconLabel(line, sprite::Coin)->SetText("+");
    return {line, ValueLabel(line, style::Coins)};
}

/// Makes room for a record's mark as the dialog opens, and then celebrates it. A result without one gets a sigh.
void AddOpening(Node root, Ref<ResultDialog> result, Node recordSlot, Node confetti) {
    // Created with false, unlike the record's sound, because the opening event plays it by hand,
    // and only when there is no record.
    const auto sigh = root.Add<PlaySound>(SoundName::Se::ME_ResultGameOver, false);
    // The mark is a child of the slot, so the slot has to be active before the mark can show.
    // Opening it at 0 s also settles the rows below before the mark lands at 0.45 s. The lambdas
    // capture by value since they outlive this function.
    const auto open = [=](Node) {
        recordSlot.SetActive(result->IsNewRecord());
        if (!result->IsNewRecord()) {
            sigh->Play();
        }
    };
    const auto celebrate = [=](Node) {
        confetti.SetActive(result->IsNewRecord());
        result->DispNewRecord();
    };
    Animate(root, {.events = {{0, open}, {RecordDelay, celebrate}}});
}

} // namespace

Ref<ResultDialog> BuildResultDialog(Node canvas) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Result, .canCloseBack = false});
    const Node confetti = Hidden(Confetti(dialog));

    const auto matchScore = MatchScore(dialog.body);
    const Node recordSlot = Hidden(Sized(Box(dialog.body, "Record Slot"), {0, 60}));
    const Node bests = Column(dialog.body, 10);
    const CoinLine coins = CoinsWon(dialog.body);
    // The order of these initialisers is the order of the rows: a braced list is evaluated from
    // left to right, so the daily, monthly and total wells join the column in that sequence. The
    // rating prompt is built on the canvas, outside this dialog.
    const auto result = dialog.root.Add<ResultDialog>({.dialogObject = dialog.root,
                                                       .currentScore = matchScore,
                                                       .dailyScore = BestScore(bests),
                                                       .monthlyScore = BestScore(bests),
                                                       .totalScore = BestScore(bests),
                                                       .getCoinObject = coins.root,
                                                       .getCoinText = coins.count,
                                                       .newRecordObject = RecordMark(recordSlot),
                                                       .appRateController = BuildRatingPrompt(canvas)});
    Button(dialog.actions, text::ToTitle, Bind(result, &ResultDialog::ClickQuit));
    Flex(PrimaryButton(dialog.actions, text::Retry, Bind(result, &ResultDialog::ClickRetry)), 1.33F);
    AddOpening(dialog.root, result, recordSlot, confetti);
    return result;
}

} // namespace scenes
