#pragma once

#include "engine/time/DateTime.h"
#include "foundation/data/AccountStatus.h"
#include "foundation/data/BoosterType.h"
#include "foundation/data/Country.h"
#include "foundation/data/GetCoinType.h"
#include "foundation/data/Language.h"
#include "foundation/data/Stored.h"
#include "foundation/data/UseCoinType.h"

#include <cstdint>

/// The player's persistent values. Each `X` is read with `Data::X()` and written with `Data::SetX(value)`; a write is
/// seen at once, and reaches storage with the next flush.
class Data {
public:
    enum class HighScoreType { Daily = 0, Monthly = 1, Total = 2 };

    static constexpr int DefaultBoosterNum = 3;

    // The keys are in players' saves: never change one.

    static constexpr std::string_view GenerateIdKey = "DA1j1jVIeGESvWzR2fCD4e26lTEgDwkm";
    static constexpr std::string_view PublicIdKey = "8BaTyY0KGrC9Tv2VsyDzCLe1NF6uJmJB";
    static constexpr std::string_view UpdateContentsVerSave = "UpdateContentsVerSave";
    static constexpr std::string_view LegalVerKey = "PGG8FWVaHjFUv4SJlHTLUy1KI1TBkZt9";
    static constexpr std::string_view AccountStatusKey = "6rKxxHFu061Zh1vpzEOG9QN4BRaRaAbH";
    static constexpr std::string_view PlayTimeKey = "G8z6u12zi931xIgaUuPsZqOIxQOTx2vN";
    static constexpr std::string_view BootCountKey = "RaUQGMj7xfjlXYm2zOAgtY5xcpV9nL6V";
    static constexpr std::string_view LanguageKey = "hkE0iTTjPR7neRjmjEk6VxAn7SIhjnig";
    static constexpr std::string_view AppOpenAdPercentageKey = "T9N3wnppK6676YYq6n5yZALedZBr5bsZ4tTyT22e";
    static constexpr std::string_view LoginBonusDateTimeKey = "ksXBdMyMqo9H3XobAoQcJgZawxuyqBSs";
    static constexpr std::string_view LoginCountKey = "p0y0mnWrAAOJ161ObGYAaD68pihara5y";
    static constexpr std::string_view ContinuousLoginCountKey = "0cTK1aJx5EyDeb9RSIdWjEYFuEkV2l0Z";
    static constexpr std::string_view RacketDataKey = "P2AQnjf4daY3jWr9GidmYvAFCfqjkVm0";
    static constexpr std::string_view CoinCountSave = "CoinCountSave";
    static constexpr std::string_view LifeCountSave = "LifeCountSave";
    static constexpr std::string_view LifeCounterSave = "LifeCounterSave";
    static constexpr std::string_view LifeMoveTimeSave = "LifeUseTimeSave";
    static constexpr std::string_view ConfigBGMSave = "ConfigBGMSave";
    static constexpr std::string_view ConfigSESave = "ConfigSESave";
    static constexpr std::string_view NotificationKey = "Notification1Save";
    static constexpr std::string_view GachaPlayCountSave = "GachaPlayCountSave";
    static constexpr std::string_view TutorialPlaySave = "TutorialPlaySave";
    static constexpr std::string_view FirstFreeGachaKey = "XkIB1i7M5z7OltwXkY6TOfazxRi3G16e";
    static constexpr std::string_view TutorialPlayNumberSave = "TutorialPlayNumberSave";
    static constexpr std::string_view TutorialSkipKey = "D5iKqwCZda2fkiGE9SPlDv1EFCRyHdAW";
    static constexpr std::string_view UseRacketSave = "UseRacketSave";
    static constexpr std::string_view CountrySelectSave = "CountrySelectSave";
    static constexpr std::string_view UserNameSave = "UserNameSave";
    static constexpr std::string_view RacketGripPosXSave = "RacketGripPosXSave";
    static constexpr std::string_view RacketGripPosYSave = "RacketGripPosYSave";
    static constexpr std::string_view TotalPlayCountKey = "PlayCountRecordSave";
    static constexpr std::string_view SpinDriveCountSave = "SpinDriveCountSave";
    static constexpr std::string_view SpinCutCountSave = "SpinCutCountSave";
    static constexpr std::string_view SpinCurveRightCountSave = "SpinCurveRightCountSave";
    static constexpr std::string_view SpinCurveLeftCountSave = "SpinCurveLeftCountSave";
    static constexpr std::string_view OutHitCountSave = "OutHitCountSave";
    static constexpr std::string_view CrossHitCountSave = "CrossHitCountSave";
    static constexpr std::string_view ServeCountSave = "ServeCountSave";
    static constexpr std::string_view ServiceAceCountSave = "ServiceAceCountSave";
    static constexpr std::string_view ServeReturnCountSave = "ServeReturnCountSave";
    static constexpr std::string_view ServeReturnAceCountSave = "ServeReturnAceCountSave";
    static constexpr std::string_view RallyAverageNumberSave = "RallyAverageNumberSave";
    static constexpr std::string_view RallyAverageSave = "RallyAverageSave";
    static constexpr std::string_view DailyScoreKey = "JiorIbEDQ19GPdLtW44Z3lHBBDulIkKK";
    static constexpr std::string_view DailyScoreDateKey = "MP5Pj2v0ycq3DeLqRVXlAezV96OVZv7N";
    static constexpr std::string_view MonthlyScoreKey = "c35kjaBgCTm5lmJi7DKLbdNqDQof6h2W";
    static constexpr std::string_view MonthlyScoreDateKey = "M1tXLKadnhUckL41ITb8IPJLBfHPyNvi";
    static constexpr std::string_view TotalScoreKey = "RV06GXc9lN3PLOT9DWxITMg8qbc5ok3k";
    static constexpr std::string_view IsAppRatedKey = "cKRYUnAMB2FWhWAfWYJxMjAT5y6LnzXi";
    static constexpr std::string_view BoosterLifeKey = "90alTVeLWFy2Yt2baMgN8YsxPteJVKi8";
    static constexpr std::string_view BoosterServeKey = "BxLlei4NbBnV5ryX8GYEDJnhHQ75JyaQ";
    static constexpr std::string_view BoosterCoinKey = "US94RGz1yAASh01k6JksVPOdzu1GQPCM";
    static constexpr std::string_view IsOpenRankingKey = "KUYXETvmy4GkMYmzr1QlPBNFNileDjbD";
    static constexpr std::string_view AppVerKey = "xZzYeTG4k8QXs8sKmSlbDE442WvB4cl1";
    static constexpr std::string_view OpenFreeGachaKey = "Q2sSitfa0AqYSHa94HRWT9Waa8vcc9mn";

    // Account

    /// The private id, which must never be logged.
    static constexpr Stored<std::string> GenerateId{GenerateIdKey};
    static constexpr Setter SetGenerateId{GenerateId};
    static constexpr Stored<std::string> PublicId{PublicIdKey};
    static constexpr Setter SetPublicId{PublicId};
    static constexpr Stored<Velloran::Api::Shared::User::AccountStatus> AccountStatus{AccountStatusKey};
    static constexpr Setter SetAccountStatus{AccountStatus};
    /// The version of the terms that was accepted.
    static constexpr Stored<int> LegalVer{LegalVerKey};
    static constexpr Setter SetLegalVer{LegalVer};

    /// Stores both ids and flushes.
    static void RegisterUser(std::string_view generateId, std::string_view publicId);
    static bool IsRegistered();

    // Profile and settings. The first read of the language, the country or the name chooses one and stores it.

    static ::Language Language();
    /// Flushes.
    static void SetLanguage(::Language language);
    static Country CountrySelect();
    static void SetCountrySelect(Country country);
    static std::string UserName();
    static void SetUserName(std::string_view name);
    /// "Guest" and five random digits.
    static std::string NewGuestName();

    /// The switches of the settings panel: 1 for on, 0 for off.
    static constexpr Stored<int> ConfigBGM{ConfigBGMSave, 1};
    static constexpr Setter SetConfigBGM{ConfigBGM};
    static constexpr Stored<int> ConfigSE{ConfigSESave, 1};
    static constexpr Setter SetConfigSE{ConfigSE};
    static constexpr Stored<bool> Notification{NotificationKey, true};
    static constexpr Setter SetNotification{Notification};
    static constexpr Stored<float> RacketGripPosX{RacketGripPosXSave};
    static constexpr Setter SetRacketGripPosX{RacketGripPosX};
    static constexpr Stored<float> RacketGripPosY{RacketGripPosYSave, 0.09F};
    static constexpr Setter SetRacketGripPosY{RacketGripPosY};

    // Use of the app

    /// In seconds.
    static constexpr Stored<int> PlayTime{PlayTimeKey, 0, Flush::InBackground};
    static constexpr Setter SetPlayTime{PlayTime};
    static constexpr Stored<int> BootCount{BootCountKey, 0, Flush::AtOnce};
    static constexpr Setter SetBootCount{BootCount};
    /// The version that was last started.
    static constexpr Stored<std::string> AppVer{AppVerKey};
    static constexpr Setter SetAppVer{AppVer};
    /// The version whose update notice was last handled.
    static constexpr Stored<std::string> UpdateContentsVer{UpdateContentsVerSave};
    static constexpr Setter SetUpdateContentsVer{UpdateContentsVer};
    static constexpr Stored<int> AppOpenAdPercentage{AppOpenAdPercentageKey};
    static constexpr Setter SetAppOpenAdPercentage{AppOpenAdPercentage};
    static constexpr Stored<bool> IsAppRated{IsAppRatedKey};
    static constexpr Setter SetIsAppRated{IsAppRated};
    /// Whether a name has been registered for the rankings.
    static constexpr Stored<bool> IsOpenRanking{IsOpenRankingKey};
    static constexpr Setter SetIsOpenRanking{IsOpenRanking};
    static constexpr Stored<engine::DateTime> LoginBonusDateTime{LoginBonusDateTimeKey, {}, Flush::AtOnce};
    static constexpr Setter SetLoginBonusDateTime{LoginBonusDateTime};
    static constexpr Stored<int> LoginCount{LoginCountKey};
    static constexpr Setter SetLoginCount{LoginCount};
    static constexpr Stored<int> ContinuousLoginCount{ContinuousLoginCountKey};
    static constexpr Setter SetContinuousLoginCount{ContinuousLoginCount};

    // Tutorial

    static constexpr Stored<int> TutorialPlay{TutorialPlaySave};
    /// Going to 1, which marks the tutorial as finished, grants the free first draw.
    static void SetTutorialPlay(int value);
    static constexpr Stored<int> TutorialPlayNumber{TutorialPlayNumberSave, -2};
    static constexpr Setter SetTutorialPlayNumber{TutorialPlayNumber};
    static constexpr Stored<int> TutorialSkip{TutorialSkipKey};
    static constexpr Setter SetTutorialSkip{TutorialSkip};

    // Coins, lives and boosters

    static int CoinCount() { return StoredCoinCount(); }
    /// Only these change the balance, and each reports the change to the server without waiting. Whoever spends tests
    /// the balance first.
    static void GetCoin(int num, Velloran::Api::Shared::History::GetCoinType type, int sub_int = 0,
                        std::string_view sub_string = {});
    static void UseCoin(int num, Velloran::Api::Shared::History::UseCoinType type, int sub_int = 0,
                        std::string_view sub_string = {});

    static constexpr Stored<int> LifeCount{LifeCountSave, 5};
    static constexpr Setter SetLifeCount{LifeCount};
    /// Seconds until the next life.
    static constexpr Stored<float> LifeCounter{LifeCounterSave};
    static constexpr Setter SetLifeCounter{LifeCounter};
    /// The device time at which the recovery last started.
    static constexpr Stored<std::string> LifeMoveTime{LifeMoveTimeSave};
    static constexpr Setter SetLifeMoveTime{LifeMoveTime};

    static constexpr Stored<int> BoosterLife{BoosterLifeKey};
    static constexpr Setter SetBoosterLife{BoosterLife};
    static constexpr Stored<int> BoosterServe{BoosterServeKey};
    static constexpr Setter SetBoosterServe{BoosterServe};
    static constexpr Stored<int> BoosterCoin{BoosterCoinKey};
    static constexpr Setter SetBoosterCoin{BoosterCoin};
    /// -1 for a value that names no booster.
    static int GetBooster(BoosterType boosterType);
    /// A negative number uses boosters up.
    static void AddBooster(BoosterType boosterType, int num);
    static void SetDefaultBooster();

    // Rackets and the lottery

    /// The racket's level; 0 when it is not owned. A stored value beyond the levels reads as the nearest one.
    static int GetRacketData(int id);
    static void SetRacketData(int id, int level);
    static constexpr Stored<int> UseRacket{UseRacketSave, 1};
    static constexpr Setter SetUseRacket{UseRacket};
    static constexpr Stored<int> GachaPlayCount{GachaPlayCountSave};
    static constexpr Setter SetGachaPlayCount{GachaPlayCount};
    static constexpr Stored<bool> FirstFreeGacha{FirstFreeGachaKey};
    static constexpr Setter SetFirstFreeGacha{FirstFreeGacha};
    /// Whether the free first draw has been offered.
    static constexpr Stored<bool> IsOpenFreeGacha{OpenFreeGachaKey};
    static constexpr Setter SetIsOpenFreeGacha{IsOpenFreeGacha};

    // Lifetime statistics

    static constexpr Stored<int> TotalPlayCount{TotalPlayCountKey};
    static constexpr Setter SetTotalPlayCount{TotalPlayCount};
    static constexpr Stored<int> SpinDriveCount{SpinDriveCountSave};
    static constexpr Setter SetSpinDriveCount{SpinDriveCount};
    static constexpr Stored<int> SpinCutCount{SpinCutCountSave};
    static constexpr Setter SetSpinCutCount{SpinCutCount};
    static constexpr Stored<int> SpinCurveRightCount{SpinCurveRightCountSave};
    static constexpr Setter SetSpinCurveRightCount{SpinCurveRightCount};
    static constexpr Stored<int> SpinCurveLeftCount{SpinCurveLeftCountSave};
    static constexpr Setter SetSpinCurveLeftCount{SpinCurveLeftCount};
    static constexpr Stored<int> OutHitCount{OutHitCountSave};
    static constexpr Setter SetOutHitCount{OutHitCount};
    static constexpr Stored<int> CrossHitCount{CrossHitCountSave};
    static constexpr Setter SetCrossHitCount{CrossHitCount};
    static constexpr Stored<int> ServeCount{ServeCountSave};
    static constexpr Setter SetServeCount{ServeCount};
    static constexpr Stored<int> ServiceAceCount{ServiceAceCountSave};
    static constexpr Setter SetServiceAceCount{ServiceAceCount};
    static constexpr Stored<int> ServeReturnCount{ServeReturnCountSave};
    static constexpr Setter SetServeReturnCount{ServeReturnCount};
    static constexpr Stored<int> ServeReturnAceCount{ServeReturnAceCountSave};
    static constexpr Setter SetServeReturnAceCount{ServeReturnAceCount};

    /// The next slot, 0 to 9, in the ring of the last matches' average rally lengths.
    static constexpr Stored<int> RallyAverageNumber{RallyAverageNumberSave};
    static constexpr Setter SetRallyAverageNumber{RallyAverageNumber};
    static constexpr int RallyAverageSlots = 10;
    static float RallyAverageLoad(int saveNumber);
    static void RallyAverageRecord(int saveNumber, float value);

    // High scores

    /// 0 once the day or the month of the stored score is over, by the server's clock.
    static std::int64_t GetHighScore(HighScoreType type);
    /// Stores the score whether or not it is higher, and dates it.
    static void SetHighScore(HighScoreType type, std::int64_t score);
    static std::int64_t GetDailyScore();
    static void SetDailyScore(std::int64_t score);
    static std::int64_t GetMonthlyScore();
    static void SetMonthlyScore(std::int64_t score);

    static constexpr Stored<std::int64_t> TotalScore{TotalScoreKey};
    static constexpr Setter SetTotalScore{TotalScore};
    /// When the daily and the monthly score were stored.
    static engine::DateTime DailyScoreDate();
    static engine::DateTime MonthlyScoreDate();

private:
    /// Written by `GetCoin` and `UseCoin` alone, so that no change of the balance goes unreported.
    static constexpr Stored<int> StoredCoinCount{CoinCountSave};
    static constexpr Setter SetCoinCount{StoredCoinCount};

    /// The stored scores, however old. Each is written together with its date, by `SetDailyScore` and
    /// `SetMonthlyScore`.
    static constexpr Stored<std::int64_t> DailyScore{DailyScoreKey};
    static constexpr Stored<std::int64_t> MonthlyScore{MonthlyScoreKey};
    static void SetDailyScoreDate(engine::DateTime date);
    static void SetMonthlyScoreDate(engine::DateTime date);
};
