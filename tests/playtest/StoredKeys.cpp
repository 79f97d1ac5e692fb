/*
 * Lists the names under which the game stores its values, from a fixed table of single keys and
 * two families whose keys end in a number. Nothing is read from a save here, so the list is the
 * same whatever the save holds. A key that is in neither part is unknown to the callers, so a new
 * stored value needs an entry in the table.
 */
#include "playtest/StoredKeys.h"

#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/sound/SoundManager.h"
#include "monetization/ads/config/AdManager.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using Kitebase::Sound::SoundManager;

// clang-format off
constexpr auto NamedKeys = std::to_array<std::string_view>({
    Data::GenerateIdKey, Data::PublicIdKey, Data::UpdateContentsVerSave, Data::LegalVerKey, Data::AccountStatusKey,
    Data::PlayTimeKey, Data::BootCountKey, Data::LanguageKey, Data::AppOpenAdPercentageKey,
    Data::LoginBonusDateTimeKey, Data::LoginCountKey, Data::ContinuousLoginCountKey, Data::CoinCountSave,
    Data::LifeCountSave, Data::LifeCounterSave, Data::LifeMoveTimeSave, Data::ConfigBGMSave, Data::ConfigSESave,
    Data::NotificationKey, Data::GachaPlayCountSave, Data::TutorialPlaySave, Data::FirstFreeGachaKey,
    Data::TutorialPlayNumberSave, Data::TutorialSkipKey, Data::UseRacketSave, Data::CountrySelectSave,
    Data::UserNameSave, Data::RacketGripPosXSave, Data::RacketGripPosYSave, Data::TotalPlayCountKey,
    Data::SpinDriveCountSave, Data::SpinCutCountSave, Data::SpinCurveRightCountSave, Data::SpinCurveLeftCountSave,
    Data::OutHitCountSave, Data::CrossHitCountSave, Data::ServeCountSave, Data::ServiceAceCountSave,
    Data::ServeReturnCountSave, Data::ServeReturnAceCountSave, Data::RallyAverageNumberSave, Data::DailyScoreKey,
    Data::DailyScoreDateKey, Data::MonthlyScoreKey, Data::MonthlyScoreDateKey, Data::TotalScoreKey,
    Data::IsAppRatedKey, Data::BoosterLifeKey, Data::BoosterServeKey, Data::BoosterCoinKey, Data::IsOpenRankingKey,
    Data::AppVerKey, Data::OpenFreeGachaKey,

    ServerSave::LifeMaxSave, ServerSave::LifeRecoveryTimeSave, ServerSave::LifePurchasePriceSave,
    ServerSave::GachaPriceSave, ServerSave::CoinEmergencePercentSave, ServerSave::ScoreArrivalIntervalSave,
    ServerSave::NoticeDayKey, ServerSave::ContinueCostSave, ServerSave::BoosterLifeBuyPriceKey,
    ServerSave::BoosterLifeBuyVolumeKey, ServerSave::BoosterServeBuyPriceKey, ServerSave::BoosterServeBuyVolumeKey,
    ServerSave::BoosterCoinBuyPriceKey, ServerSave::BoosterCoinBuyVolumeKey, ServerSave::ServerUrlButtonUse2Save,
    ServerSave::ServerButtonUrlString2Save, ServerSave::ServerButtonTitleString2Save,
    ServerSave::ServerButtonTitleStringEN2Save,

    SoundManager::Volume::BgmKey, SoundManager::Volume::SeKey, SoundManager::Mute::BgmKey, SoundManager::Mute::SeKey,
    Kitebase::Ad::AdManager::CacheKey, "Login_8_24.FirstTime", "Login_8_24.IsFinish", "ContactManager.MailAddressKey",
});
// clang-format on

} // namespace

// The result owns its strings and is built afresh on each call, so a caller may reorder or shorten
// it. Its order is fixed: the table first, then the numbered keys.
std::vector<std::string> StoredKeys() {
    // The table holds views, and each is copied into a string here.
    std::vector<std::string> keys(NamedKeys.begin(), NamedKeys.end());
    // Each number adds one key to both families, eight keys in all. A further number in this list
    // adds two more.
    for (const int number : {0, 1, 2, 9}) {
        // The number follows the prefix with nothing between them, so 9 gives the text of
        // RacketDataKey and then the digit 9.
        keys.push_back(fmt::format("{}{}", Data::RacketDataKey, number));
        keys.push_back(fmt::format("{}{}", Data::RallyAverageSave, number));
    }
    return keys;
}

} // namespace playtest
