/*
 * Fills the result dialog once per match and shows it last: first the final score, then the three
 * best scores, then the coins. `UpdateBestScores` stores a beaten best at once and remembers it in
 * `isNewRecord`, which `DispNewRecord` reads later to show the mark. The two buttons only pass on
 * to the actions handed to `Open`.
 */
#include "match/dialog/ResultDialog.h"

#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/localization/Localization.h"
#include "match/dialog/ResultScore.h"
#include "match/training/TutorialCheck.h"
#include "menus/rating/AppRateController.h"

using Kitebase::Localization::Localization;

namespace {

// Ties a stored best to its title and, by member pointer, to the view's row for it.
struct BestRow {
    Data::HighScoreType type;
    std::string_view titleKey;
    Ref<ResultScore> ResultDialog::View::*row;
};

constexpr std::string_view ScoreTitleKey = "1";
constexpr auto BestRows = std::to_array<BestRow>({
    {Data::HighScoreType::Daily, "2", &ResultDialog::View::dailyScore},
    {Data::HighScoreType::Monthly, "3", &ResultDialog::View::monthlyScore},
    {Data::HighScoreType::Total, "4", &ResultDialog::View::totalScore},
});

} // namespace

ResultDialog::ResultDialog(View view) : view(view) {}

void ResultDialog::Open(std::int64_t matchScore, int getCoin, Action onQuit, Action onRetry) {
    // Coins are paid and records stored below, so a second run would pay twice.
    if (std::exchange(opened, true)) {
        return;
    }
    TutorialCheck::UpdateTutorialNumber(TutorialCheck::Progress::ResultShown);
    score = matchScore;
    quitAction = std::move(onQuit);
    retryAction = std::move(onRetry);
    view.currentScore->Initialize(Localization::GetText(ScoreTitleKey), score);
    UpdateBestScores();
    PayCoins(getCoin);
    view.dialogObject.SetActive(true);
}

void ResultDialog::UpdateBestScores() {
    for (const auto& [type, titleKey, row] : BestRows) {
        const std::int64_t best = Data::GetHighScore(type);
        // Only a higher score is a record; an equal one is not. With a score of 50, a daily best
        // of 40 becomes 50 and counts as a record, while a monthly best of 60 stays and is shown.
        if (best < score) {
            Data::SetHighScore(type, score);
            isNewRecord = true;
        }
        (view.*row)->Initialize(Localization::GetText(titleKey), std::max(best, score));
    }
}

void ResultDialog::PayCoins(int getCoin) {
    view.getCoinObject.SetActive(getCoin > 0);
    if (getCoin > 0) {
        Data::GetCoin(getCoin, Velloran::Api::Shared::History::GetCoinType::Result, 0, std::to_string(score));
        view.getCoinText->SetText(std::to_string(getCoin));
    }
}

void ResultDialog::DispNewRecord() {
    if (isNewRecord) {
        view.newRecordObject.SetActive(true);
    }
    view.appRateController->AppRateOpenCheck(Data::TotalPlayCount(), score);
}

void ResultDialog::ClickQuit() {
    engine::Invoke(quitAction);
}

void ResultDialog::ClickRetry() {
    engine::Invoke(retryAction);
}
