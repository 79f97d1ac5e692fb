/*
 * Decides whether a point is a milestone and, if so, holds up its caller until the dialog is
 * closed; the ad is started over the open dialog and needs no callback.
 */
#include "match/dialog/ScoreArrivalDialog.h"

#include "engine/ui/Text.h"
#include "foundation/data/ServerSave.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/Localization.h"
#include "match/control/AdBreak.h"
#include "match/score/ScoreManager.h"

namespace {

constexpr std::string_view CongratulationKey = "6";

} // namespace

ScoreArrivalDialog::ScoreArrivalDialog(View view) : view(view) {}

Task<> ScoreArrivalDialog::CheckOpen(bool pointIsPlayer, std::int64_t score) {
    const int interval = ServerSave::ScoreArrivalInterval();
    // An interval of 0 switches the milestones off and must be tested before the division. With
    // 10, a score of 30 opens the dialog and 35 doesn't.
    if (!pointIsPlayer || interval == 0 || score % interval != 0) {
        co_return;
    }
    view.text->SetText(engine::Format(Kitebase::Localization::Localization::GetText(CongratulationKey),
                                      ScoreManager::AbbreviatedNotation(score)));
    view.dialog->Open();
    AdBreak::Play(AdBreak::Occasion::Score);
    co_await engine::WaitUntil([this] { return !view.dialog->GetNode().IsActive(); });
}

void ScoreArrivalDialog::Close() {
    view.dialog->Close();
}
