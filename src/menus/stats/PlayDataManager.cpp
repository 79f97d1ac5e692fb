/*
 * Fills the statistics screen once from stored counters and afterwards refreshes only the play
 * time. OnStart turns raw counts into texts and meter fills through Share and ParcentMathf.
 * OnFrame follows the running total kept by MeasureManager and handles the back key, which can
 * lead to the title.
 */
#include "menus/stats/PlayDataManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/BackKey.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/Localization.h"
#include "foundation/scene/SceneChange.h"
#include "foundation/sound/SoundManager.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "menus/startup/MainManager.h"
#include "menus/startup/MeasureManager.h"

using engine::Format;
using Kitebase::Localization::Localization;
using Kitebase::Sound::SoundManager;

namespace {

constexpr std::string_view MatchCountKey = "148";
constexpr std::string_view RallyLengthKey = "152";

// A base of zero gives 0, so a player without serves or shots sees 0 % and nothing is divided by
// zero. The casts come before the division because whole numbers would cut a share such as 1 of 4
// down to 0.
float Share(std::int64_t part, std::int64_t base) {
    return base > 0 ? static_cast<float>(part) / static_cast<float>(base) : 0;
}

} // namespace

void PlayDataManager::Title() {
    SceneChange::FadeCanvasGroup(SceneName::Title);
}

// Scaling by 10000 before rounding keeps two decimals: 1 of 3 becomes 3333.33, rounds to 3333 and
// is shown as 33.33 %.
std::string PlayDataManager::ParcentMathf(std::int64_t part, std::int64_t base) {
    // A tie goes to the even number.
    const float hundredths = std::nearbyint(Share(part, base) * 10000);
    return Format("{0} %", hundredths / 100);
}

void PlayDataManager::OnStart() {
    MainManager::LogScreen("PlayData");
    SoundManager::Volume::SetBgm(1);
    SoundManager::PlayBgm(SoundName::Bgm::BGM_Title);

    view.battleCountDataText->SetText(Format(Localization::GetText(MatchCountKey), Data::TotalPlayCount()));
    view.highScoreDataText->SetText(engine::ToString(Data::GetHighScore(Data::HighScoreType::Total)));
    view.racketCountDataText->SetText(Format("{0}/{1}", RacketData::OwnedCount(), MstData::RacketMsts().size()));
    ShowShots();
    ShowRallyAverage();
    view.serviceAceParcentDataText->SetText(ParcentMathf(Data::ServiceAceCount(), Data::ServeCount()));
    view.returnAceParcentDataText->SetText(ParcentMathf(Data::ServeReturnAceCount(), Data::ServeReturnCount()));
}

void PlayDataManager::OnFrame() {
    ShowPlayTime();
    if (BackKey::Pressed() && DialogOpenClose::CloseDialog()) {
        Title();
    }
}

void PlayDataManager::ShowPlayTime() {
    const auto seconds = engine::Truncate<std::int64_t>(*MeasureManager::PlayTime);
    // The exchange stores the new second and hands back the old one, so the text is rebuilt only
    // when the second changes. The initial -1 equals no real total, which makes the first frame
    // write. Hours do not wrap into days: 3725 seconds show as 01:02:05, and 100 hours as
    // 100:00:00.
    if (std::exchange(shownSeconds_, seconds) != seconds) {
        view.playTimeDataText->SetText(Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    }
}

void PlayDataManager::ShowShots() const {
    const std::int64_t drive = Data::SpinDriveCount();
    const std::int64_t cut = Data::SpinCutCount();
    const std::int64_t left = Data::SpinCurveLeftCount();
    const std::int64_t right = Data::SpinCurveRightCount();
    const std::int64_t total = drive + cut + left + right;

    // One index picks from counts, labels and view.shotMeters, so all three must keep the same
    // order.
    const std::array counts{drive, cut, left, right};
    const std::array labels{view.driveParcentDataText, view.cutParcentDataText, view.curveLeftParcentDataText,
                            view.curveRightParcentDataText};
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        labels[kind]->SetText(ParcentMathf(counts[kind], total));
        view.shotMeters[kind]->SetFillAmount(Share(counts[kind], total));
    }
    // Out and cross shots are measured against the same total but stand apart from the four
    // shares, which alone add up to about 100 %.
    view.outParcentDataText->SetText(ParcentMathf(Data::OutHitCount(), total));
    view.crossParcentDataText->SetText(ParcentMathf(Data::CrossHitCount(), total));
    Log::Info("打った数 : {0}、ドライブ : {1}、カット : {2}、左カーブ : {3}、右カーブ : {4}", total, drive, cut, left,
              right);
}

void PlayDataManager::ShowRallyAverage() const {
    float sum = 0;
    int matches = 0;
    std::string slots;
    for (int slot = 0; slot < Data::RallyAverageSlots; ++slot) {
        // A slot without a positive average counts as unused and must not pull the mean down.
        // Slots of 4, 0 and 7 give 11 over 2 matches, and the 5.5 is cut to 5.
        const float average = Data::RallyAverageLoad(slot);
        if (average > 0) {
            sum += average;
            ++matches;
        }
        slots += Format("{0} : ", average);
    }
    const int mean = matches > 0 ? engine::Truncate(sum / static_cast<float>(matches)) : 0;
    view.RallyCountDataText->SetText(Format(Localization::GetText(RallyLengthKey), mean));
    Log::Info("{0}で、{1}番目", slots, Data::RallyAverageNumber());
}
