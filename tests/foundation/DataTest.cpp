/*
 * Guards the saved data of players: the key, default and stored form of each entry, and the rules
 * for coins, boosters, scores and server time. Most format checks go through ExpectEntry, which
 * reads the default, writes another value, flushes, starts a new run and compares both the raw
 * save and the value read back. The other tests put odd values or dates into the save or the clock
 * and look at what Data and TimeManager make of them. Scores depend on the server's clock, so it
 * has to be set before a score is written or read.
 */
#include "foundation/data/Data.h"

#include "engine/storage/Prefs.h"
#include "foundation/data/ServerSave.h"
#include "foundation/time/TimeManager.h"
#include "support/GameStage.h"

#include <gmock/gmock.h>

namespace {

namespace Prefs = engine::Prefs;
using engine::DateTime;
using Kitebase::Utility::TimeManager;
using services::SystemLanguage;
using Velloran::Api::Shared::History::GetCoinType;
using Velloran::Api::Shared::History::UseCoinType;
using Velloran::Api::Shared::User::AccountStatus;
using SavedValue = engine::PrefsStore::Values::mapped_type;
using Text = std::string;

constexpr int IntMax = std::numeric_limits<int>::max();

DateTime Utc(DateTime::Parts parts) {
    // value() throws on an impossible date, so a wrong one in a test fails there.
    return DateTime::FromParts(parts, DateTime::Kind::Utc).value();
}

/// A value other than the given one, and the form that it has in a save.
template <class T>
std::pair<T, SavedValue> Another(T value) {
    if constexpr (std::is_same_v<T, Text>) {
        // Text outside ASCII also shows that the encoding survives the save.
        return {"卓球", "卓球"};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // Dates are saved as decimal text of their ticks of 100 nanoseconds since the year 1,
        // which an int could not hold.
        return {Utc({1970, 1, 1}), "621355968000000000"};
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        // The number does not fit into 32 bits, so a save that narrowed it would be noticed. Such
        // numbers are stored as text, too.
        return {5'000'000'000, "5000000000"};
    } else if constexpr (std::is_same_v<T, float>) {
        return {1.5F, 1.5F};
    } else if constexpr (std::is_same_v<T, bool>) {
        // Flags are stored as the integers 0 and 1, and the opposite of the default is the only
        // other value.
        return {!value, value ? 0 : 1};
    } else {
        // Serves int and enums, which are stored as integers. No entry may have 2 as its default,
        // or the write could not be told from a fresh read.
        return {static_cast<T>(2), 2};
    }
}

// What could change the coins without their history record, or store a best score without its date.
template <class D>
concept WritesCoinsUnreported = requires { D::SetCoinCount(1); } || requires { D::CoinCount.Set(1); };
// The tested class has to be a template parameter: only then does a member that is absent make the
// requirement false instead of stopping the build.
template <class D>
concept WritesScoresUndated = requires { D::DailyScore.Set(1); } || requires { D::MonthlyScore.Set(1); } || requires {
    D::SetDailyScoreDate(DateTime());
} || requires { D::SetMonthlyScoreDate(DateTime()); };

class DataTest : public support::GameTest {
protected:
    /// A writer of a date: it stores a score while the server's clock shows that date.
    static std::function<void(DateTime)> ScoreAt(void (*setScore)(std::int64_t)) {
        // The date is not handed to the score's setter, which takes it from the server time set
        // just before. Wrapped like this, the pair looks to ExpectEntry like a plain writer of
        // dates.
        return [setScore](DateTime date) {
            TimeManager::InitializeServerDateTime(date);
            setScore(1);
        };
    }

    /// Follows an entry from a fresh install through a write and a restart.
    template <class T>
    void ExpectEntry(const std::type_identity_t<std::function<T()>>& read,
                     const std::type_identity_t<std::function<void(T)>>& write, const Text& key, T fresh,
                     Flush flush = Flush::Later) {
        // Only the argument fresh decides T. The two functions are wrapped in type_identity_t
        // because a plain function would not match std::function during deduction.
        SCOPED_TRACE(key);
        // The default has to be read first, while the entry is still missing from the save.
        EXPECT_TRUE(read() == fresh);
        const auto [value, saved] = Another(fresh);
        write(value);
        // Before the flush an entry marked AtOnce must already be in the save, and one marked
        // Later must not be there.
        EXPECT_EQ(save.saved.contains(key), flush == Flush::AtOnce);
        Prefs::Flush();
        // The new run makes the read below come from the save and not from a value still held in
        // memory.
        NewRun();
        EXPECT_TRUE(save.saved[key] == saved);
        EXPECT_TRUE(read() == value);
    }
};

// Players' saves depend on every key, default and encoding here.
TEST_F(DataTest, KeepsTheSaveFormatOfThePlayersValues) {
    // The keys are written out and not taken from the constants in Data, so that a change to a
    // constant fails here.
    ExpectEntry(Data::GenerateId, Data::SetGenerateId, "DA1j1jVIeGESvWzR2fCD4e26lTEgDwkm", Text());
    ExpectEntry(Data::PublicId, Data::SetPublicId, "8BaTyY0KGrC9Tv2VsyDzCLe1NF6uJmJB", Text());
    ExpectEntry(Data::UpdateContentsVer, Data::SetUpdateContentsVer, "UpdateContentsVerSave", Text());
    ExpectEntry(Data::LegalVer, Data::SetLegalVer, "PGG8FWVaHjFUv4SJlHTLUy1KI1TBkZt9", 0);
    // Play time, boot count and login bonus date are expected in the save without a flush, so a
    // crash right after the write does not lose them.
    ExpectEntry(Data::PlayTime, Data::SetPlayTime, "G8z6u12zi931xIgaUuPsZqOIxQOTx2vN", 0, Flush::AtOnce);
    ExpectEntry(Data::BootCount, Data::SetBootCount, "RaUQGMj7xfjlXYm2zOAgtY5xcpV9nL6V", 0, Flush::AtOnce);
    ExpectEntry(Data::AppOpenAdPercentage, Data::SetAppOpenAdPercentage, "T9N3wnppK6676YYq6n5yZALedZBr5bsZ4tTyT22e", 0);
    ExpectEntry(Data::LoginBonusDateTime, Data::SetLoginBonusDateTime, "ksXBdMyMqo9H3XobAoQcJgZawxuyqBSs", DateTime(),
                Flush::AtOnce);
    ExpectEntry(Data::LoginCount, Data::SetLoginCount, "p0y0mnWrAAOJ161ObGYAaD68pihara5y", 0);
    ExpectEntry(Data::ContinuousLoginCount, Data::SetContinuousLoginCount, "0cTK1aJx5EyDeb9RSIdWjEYFuEkV2l0Z", 0);
    // Coins have no plain setter in Data, so a helper of the fixture does the writing. From 0 it
    // makes no difference whether it adds or sets.
    ExpectEntry(Data::CoinCount, GiveCoins, "CoinCountSave", 0);
    ExpectEntry(Data::LifeCount, Data::SetLifeCount, "LifeCountSave", 5);
    ExpectEntry(Data::LifeCounter, Data::SetLifeCounter, "LifeCounterSave", 0.0F);
    ExpectEntry(Data::LifeMoveTime, Data::SetLifeMoveTime, "LifeUseTimeSave", Text());
    ExpectEntry(Data::ConfigBGM, Data::SetConfigBGM, "ConfigBGMSave", 1);
    ExpectEntry(Data::ConfigSE, Data::SetConfigSE, "ConfigSESave", 1);
    ExpectEntry(Data::Notification, Data::SetNotification, "Notification1Save", true);
    ExpectEntry(Data::GachaPlayCount, Data::SetGachaPlayCount, "GachaPlayCountSave", 0);
    ExpectEntry(Data::TutorialPlay, Data::SetTutorialPlay, "TutorialPlaySave", 0);
    ExpectEntry(Data::FirstFreeGacha, Data::SetFirstFreeGacha, "XkIB1i7M5z7OltwXkY6TOfazxRi3G16e", false);
    // The default is -2 and not 0, so a missing entry differs from a stored 0.
    ExpectEntry(Data::TutorialPlayNumber, Data::SetTutorialPlayNumber, "TutorialPlayNumberSave", -2);
    ExpectEntry(Data::TutorialSkip, Data::SetTutorialSkip, "D5iKqwCZda2fkiGE9SPlDv1EFCRyHdAW", 0);
    ExpectEntry(Data::UseRacket, Data::SetUseRacket, "UseRacketSave", 1);
    ExpectEntry(Data::RacketGripPosX, Data::SetRacketGripPosX, "RacketGripPosXSave", 0.0F);
    ExpectEntry(Data::RacketGripPosY, Data::SetRacketGripPosY, "RacketGripPosYSave", 0.09F);
    ExpectEntry(Data::TotalPlayCount, Data::SetTotalPlayCount, "PlayCountRecordSave", 0);
    ExpectEntry(Data::SpinDriveCount, Data::SetSpinDriveCount, "SpinDriveCountSave", 0);
    ExpectEntry(Data::SpinCutCount, Data::SetSpinCutCount, "SpinCutCountSave", 0);
    ExpectEntry(Data::SpinCurveRightCount, Data::SetSpinCurveRightCount, "SpinCurveRightCountSave", 0);
    ExpectEntry(Data::SpinCurveLeftCount, Data::SetSpinCurveLeftCount, "SpinCurveLeftCountSave", 0);
    ExpectEntry(Data::OutHitCount, Data::SetOutHitCount, "OutHitCountSave", 0);
    ExpectEntry(Data::CrossHitCount, Data::SetCrossHitCount, "CrossHitCountSave", 0);
    ExpectEntry(Data::ServeCount, Data::SetServeCount, "ServeCountSave", 0);
    ExpectEntry(Data::ServiceAceCount, Data::SetServiceAceCount, "ServiceAceCountSave", 0);
    ExpectEntry(Data::ServeReturnCount, Data::SetServeReturnCount, "ServeReturnCountSave", 0);
    ExpectEntry(Data::ServeReturnAceCount, Data::SetServeReturnAceCount, "ServeReturnAceCountSave", 0);
    ExpectEntry(Data::RallyAverageNumber, Data::SetRallyAverageNumber, "RallyAverageNumberSave", 0);
    // The score written along the way is 1; what is checked here is the date stored beside it.
    ExpectEntry(Data::DailyScoreDate, ScoreAt(Data::SetDailyScore), "MP5Pj2v0ycq3DeLqRVXlAezV96OVZv7N", DateTime());
    ExpectEntry(Data::MonthlyScoreDate, ScoreAt(Data::SetMonthlyScore), "M1tXLKadnhUckL41ITb8IPJLBfHPyNvi", DateTime());
    ExpectEntry(Data::TotalScore, Data::SetTotalScore, "RV06GXc9lN3PLOT9DWxITMg8qbc5ok3k", std::int64_t{0});
    ExpectEntry(Data::IsAppRated, Data::SetIsAppRated, "cKRYUnAMB2FWhWAfWYJxMjAT5y6LnzXi", false);
    ExpectEntry(Data::BoosterLife, Data::SetBoosterLife, "90alTVeLWFy2Yt2baMgN8YsxPteJVKi8", 0);
    ExpectEntry(Data::BoosterServe, Data::SetBoosterServe, "BxLlei4NbBnV5ryX8GYEDJnhHQ75JyaQ", 0);
    ExpectEntry(Data::BoosterCoin, Data::SetBoosterCoin, "US94RGz1yAASh01k6JksVPOdzu1GQPCM", 0);
    ExpectEntry(Data::IsOpenRanking, Data::SetIsOpenRanking, "KUYXETvmy4GkMYmzr1QlPBNFNileDjbD", false);
    ExpectEntry(Data::AppVer, Data::SetAppVer, "xZzYeTG4k8QXs8sKmSlbDE442WvB4cl1", Text());
    ExpectEntry(Data::IsOpenFreeGacha, Data::SetIsOpenFreeGacha, "Q2sSitfa0AqYSHa94HRWT9Waa8vcc9mn", false);
    ExpectEntry(Data::AccountStatus, Data::SetAccountStatus, "6rKxxHFu061Zh1vpzEOG9QN4BRaRaAbH", AccountStatus::Normal);
    // The writers of the scores store their dates too, which the entries above have left in the save.
    save.saved.clear();
    // Clearing the save does not reach values that the running game may hold, so the checks of the
    // scores start with a new run.
    NewRun();
    ExpectEntry(Data::GetDailyScore, Data::SetDailyScore, "JiorIbEDQ19GPdLtW44Z3lHBBDulIkKK", std::int64_t{0});
    ExpectEntry(Data::GetMonthlyScore, Data::SetMonthlyScore, "c35kjaBgCTm5lmJi7DKLbdNqDQof6h2W", std::int64_t{0});
    // These entries exist once per number, and the number is the end of the key: 9 gives
    // RallyAverageSave9. bind_front fixes it, so that reader and writer take the shape that
    // ExpectEntry needs.
    ExpectEntry(std::bind_front(Data::GetRacketData, 12), std::bind_front(Data::SetRacketData, 12),
                "P2AQnjf4daY3jWr9GidmYvAFCfqjkVm012", 0);
    ExpectEntry(std::bind_front(Data::RallyAverageLoad, 9), std::bind_front(Data::RallyAverageRecord, 9),
                "RallyAverageSave9", 0.0F);
}

TEST_F(DataTest, KeepsTheSaveFormatOfTheServersValues) {
    // These reads come first because the entries below overwrite the same values with 2. On an
    // empty save they must give the defaults that are listed again there.
    EXPECT_EQ(ServerSave::GetBoosterBuyPrice(BoosterType::Life), 90);
    EXPECT_EQ(ServerSave::GetBoosterBuyPrice(BoosterType::Serve), 100);
    EXPECT_EQ(ServerSave::GetBoosterBuyPrice(BoosterType::Coin), 150);
    EXPECT_EQ(ServerSave::GetBoosterBuyVolume(BoosterType::Coin), 3);
    // There are no boosters beyond the three, and -1 marks an unknown one.
    EXPECT_EQ(ServerSave::GetBoosterBuyPrice(BoosterType{3}), -1);

    // The values sent by the server are kept like the player's own, so that the last ones received
    // are there on the next start. All of them may wait for a flush.
    ExpectEntry(ServerSave::LifeMax, ServerSave::SetLifeMax, "LifeMaxSave", 5);
    ExpectEntry(ServerSave::LifeRecoveryTime, ServerSave::SetLifeRecoveryTime, "LifeRecoveryTimeSave", 1200);
    ExpectEntry(ServerSave::LifePurchasePrice, ServerSave::SetLifePurchasePrice, "LifePurchasePriceSave", 50);
    ExpectEntry(ServerSave::GachaPrice, ServerSave::SetGachaPrice, "GachaPriceSave", 100);
    ExpectEntry(ServerSave::CoinEmergencePercent, ServerSave::SetCoinEmergencePercent, "CoinEmergencePercentSave", 20);
    ExpectEntry(ServerSave::ScoreArrivalInterval, ServerSave::SetScoreArrivalInterval, "ScoreArrivalIntervalSave", 20);
    ExpectEntry(ServerSave::NoticeDay, ServerSave::SetNoticeDay, "I7SG4klhuJW4DnB2B6VaBSZ5bOCcNSB1", 100);
    ExpectEntry(ServerSave::ContinueCost, ServerSave::SetContinueCost, "ContinueCostSave", 50);
    ExpectEntry(ServerSave::BoosterLifeBuyPrice, ServerSave::SetBoosterLifeBuyPrice, "nrGyiZMalsTGvOb55I3vLuhig5LMq74t",
                90);
    ExpectEntry(ServerSave::BoosterLifeBuyVolume, ServerSave::SetBoosterLifeBuyVolume,
                "wPvM5crkzhTskFNNj8ff83D0UOfaxa4d", 3);
    ExpectEntry(ServerSave::BoosterServeBuyPrice, ServerSave::SetBoosterServeBuyPrice,
                "XkkH1oEwoqpbUxvEDNDQxIO4gIb0KwJp", 100);
    ExpectEntry(ServerSave::BoosterServeBuyVolume, ServerSave::SetBoosterServeBuyVolume,
                "C9qBrl0hMz2fsQgeCi7PAyvu53uP8fyo", 3);
    ExpectEntry(ServerSave::BoosterCoinBuyPrice, ServerSave::SetBoosterCoinBuyPrice, "YOiIVx19xCCUzZ1VnrA0d6qpVnW2dhti",
                150);
    ExpectEntry(ServerSave::BoosterCoinBuyVolume, ServerSave::SetBoosterCoinBuyVolume,
                "rCQWxZfrnqSKoJB4DCPA27OG3sHPrXZ5", 3);
    // The switch for the button is an integer, while its address and its titles are texts that
    // start out empty.
    ExpectEntry(ServerSave::ServerUrlButtonUse2, ServerSave::SetServerUrlButtonUse2, "ServerUrlButtonUse2Save", 0);
    ExpectEntry(ServerSave::ServerButtonUrlString2, ServerSave::SetServerButtonUrlString2, "ServerButtonUrlString2Save",
                Text());
    ExpectEntry(ServerSave::ServerButtonTitleString2, ServerSave::SetServerButtonTitleString2,
                "ServerButtonTitleString2Save", Text());
    ExpectEntry(ServerSave::ServerButtonTitleStringEN2, ServerSave::SetServerButtonTitleStringEN2,
                "ServerButtonTitleStringEN2Save", Text());
}

TEST_F(DataTest, FirstReadsChooseByTheDeviceAndThenStay) {
    device.language = SystemLanguage::Japanese;
    EXPECT_EQ(Data::CountrySelect(), Country::Japan);
    // Reading the country is enough to store this entry; no setter has run and no flush was asked
    // for.
    EXPECT_TRUE(save.saved["hkE0iTTjPR7neRjmjEk6VxAn7SIhjnig"] == SavedValue(0));
    const Text name = Data::UserName();
    // The five digits are drawn, so a second draw would most likely give another name. The name
    // must therefore be saved on the first read, which is checked after the new run.
    EXPECT_THAT(name, testing::MatchesRegex("Guest[0-9]{5}"));

    Data::SetLanguage(Language::English);
    NewRun();
    // The language chosen by the player wins over the device, which is still set to Japanese.
    EXPECT_EQ(Data::Language(), Language::English);
    EXPECT_TRUE(save.saved["CountrySelectSave"] == SavedValue(3));
    EXPECT_TRUE(save.saved["UserNameSave"] == SavedValue(name));

    // With an empty save the choice is made anew, this time for another device.
    save.saved.clear();
    device.language = SystemLanguage::French;
    NewRun();
    // A French device gets English texts, while its country is still chosen on its own.
    EXPECT_EQ(Data::Language(), Language::English);
    EXPECT_EQ(static_cast<int>(Data::CountrySelect()), 22);
}

TEST_F(DataTest, DamagedEntriesReadAsDefaults) {
    // The values are written past the setters of Data, as a damaged save would present them.
    Prefs::SetInt(Data::LanguageKey, 2);
    Prefs::SetInt(Data::CountrySelectSave, -1);
    Prefs::SetInt(Data::NotificationKey, 2);
    Prefs::SetString(Data::TotalScoreKey, "12x");
    Prefs::SetString(Data::DailyScoreDateKey, "yesterday");
    Prefs::SetString(Data::LoginBonusDateTimeKey, "-5");

    EXPECT_EQ(Data::Language(), Language::English);
    EXPECT_EQ(Data::CountrySelect(), Country::America);
    // The default of this entry is true, but a stored 2 reads as false: the default stands in for
    // a missing entry only.
    EXPECT_FALSE(Data::Notification());
    // The text is taken as a whole or not at all; the digits before the x do not count as 12.
    EXPECT_EQ(Data::TotalScore(), 0);
    EXPECT_EQ(Data::DailyScoreDate().Ticks(), 0);
    // This text is a number, but ticks cannot be negative, so it reads as the empty date just like
    // the word above.
    EXPECT_EQ(Data::LoginBonusDateTime().Ticks(), 0);
}

TEST_F(DataTest, RegistrationNeedsBothIdsAndSurvivesACrash) {
    Data::SetGenerateId("private");
    // One id without the other is not a registration.
    EXPECT_FALSE(Data::IsRegistered());
    Data::RegisterUser("private", "public");
    // No flush comes before the new run, so RegisterUser itself has to bring both ids into the
    // save.
    NewRun();
    EXPECT_TRUE(Data::IsRegistered());
}

TEST_F(DataTest, OnlyTheFirstFinishOfTheTutorialGrantsAFreeDraw) {
    Data::SetTutorialPlay(1);
    EXPECT_TRUE(Data::FirstFreeGacha());
    // Stands for the player using up the draw.
    Data::SetFirstFreeGacha(false);
    Data::SetTutorialPlay(1);
    // Finishing the tutorial again must not restore a draw that was used.
    EXPECT_FALSE(Data::FirstFreeGacha());
}

TEST_F(DataTest, CoinChangesAreReportedButNeverDependOnTheServer) {
    // Every request now fails at the connection, so what follows shows that the local count does
    // not wait for an answer.
    http.Fail(support::DirectHttpClient::Fault::Refuse);
    GiveCoins(20);
    Data::GetCoin(100, GetCoinType::Present, 7, "gift");
    Data::UseCoin(50, UseCoinType::Continue);
    // The reports are sent while frames run, so they can be examined only after a few.
    Frames(5);

    EXPECT_EQ(Data::CoinCount(), 70);
    // The report carries the count after the change, 20 + 100 = 120. The 50 coins used next bring
    // it to the 70 above.
    EXPECT_EQ(http.Last("History/GetCoin").Field("rest_num"), "120");
    EXPECT_EQ(http.Last("History/GetCoin").Field("sub_string"), "gift");
    EXPECT_EQ(http.Last("History/UseCoin").Field("use_num"), "50");
    EXPECT_EQ(http.Last("History/UseCoin").Field("type_name"), "コンティニュー");

    // 70 plus the largest int would overflow, so the count stops at the maximum.
    Data::GetCoin(IntMax, GetCoinType::Purchase);
    // Using a negative amount adds coins, and the smallest int has no positive counterpart in an
    // int. The count has to stay at the maximum here as well.
    Data::UseCoin(-IntMax - 1, UseCoinType::Gacha);
    EXPECT_EQ(Data::CoinCount(), IntMax);
}

TEST_F(DataTest, CoinsAndBestScoresHaveNoWriterThatSkipsTheirRules) {
    // Checked at run time, so a new writer shows up as a failed test and not as a build error.
    EXPECT_FALSE(WritesCoinsUnreported<Data>);
    EXPECT_FALSE(WritesScoresUndated<Data>);
}

TEST_F(DataTest, BoostersAreCountedSeparatelyAndSaturate) {
    Data::SetBoosterServe(7);
    // Sets all three boosters to 3 and so replaces the 7.
    Data::SetDefaultBooster();
    // A negative amount takes boosters away: 3 - 1 = 2.
    Data::AddBooster(BoosterType::Life, -1);
    Data::AddBooster(BoosterType::Coin, IntMax);
    // An unknown type changes nothing; the three checks of real boosters below would show a stray
    // 5.
    Data::AddBooster(BoosterType{-1}, 5);

    EXPECT_EQ(Data::BoosterLife(), 2);
    EXPECT_EQ(Data::GetBooster(BoosterType::Serve), 3);
    EXPECT_EQ(Data::BoosterCoin(), IntMax);
    EXPECT_EQ(Data::GetBooster(BoosterType{3}), -1);
}

TEST_F(DataTest, HighScoresLapseWithTheServersDayAndMonth) {
    using enum Data::HighScoreType;
    // Scores of 10 and 20 are written at the first time and read at the second. A change of day
    // ends the daily score, a change of month ends both. The last case has the same day and month
    // a year later, so the year has to count, too.
    struct Case {
        DateTime::Parts scored;
        DateTime::Parts read;
        int daily;
        int monthly;
    };
    for (const Case& each :
         {Case{{2025, 3, 1, 0, 5}, {2025, 3, 1, 23, 59}, 10, 20}, Case{{2025, 3, 1}, {2025, 3, 31}, 0, 20},
          Case{{2025, 1, 31, 23}, {2025, 2, 1}, 0, 0}, Case{{2025, 1, 15}, {2026, 1, 15}, 0, 0}}) {
        TimeManager::InitializeServerDateTime(Utc(each.scored));
        Data::SetHighScore(Daily, 10);
        Data::SetHighScore(Monthly, 20);
        Data::SetHighScore(Total, 30);
        // Only the server's time moves on; nothing is written between the two times.
        TimeManager::InitializeServerDateTime(Utc(each.read));

        EXPECT_EQ(Data::GetHighScore(Daily), each.daily);
        EXPECT_EQ(Data::GetHighScore(Monthly), each.monthly);
        EXPECT_EQ(Data::GetHighScore(Total), 30);
        // The score lapses when it is read and not by being deleted, so the entry still holds 10.
        EXPECT_EQ(Prefs::GetString(Data::DailyScoreKey), "10");
    }
}

using TimeManagerTest = support::GameTest;

TEST_F(TimeManagerTest, CarriesTheLatestServerTimeForwardWhateverTheDeviceSays) {
    TimeManager::InitializeServerDateTime(Utc({2030, 5, 1, 10}));
    // The hour is there to be discarded: the second server time starts the count anew, and only
    // the 5 seconds after it are added.
    clock.Advance(3600);
    TimeManager::InitializeServerDateTime(Utc({2030, 5, 1, 12}));
    clock.Advance(5);
    // Setting the device's calendar back must not matter, as the time passed is measured apart
    // from it.
    clock.SetUtcNow(Utc({2001, 1, 1}));

    EXPECT_EQ(TimeManager::GetServerDateTime().ToString(), "2030-05-01 12:00:05");
    EXPECT_EQ(TimeManager::GetServerDateTime().GetKind(), DateTime::Kind::Utc);
}

TEST_F(TimeManagerTest, UsesTheDeviceTimeUntilAValidServerTimeComes) {
    clock.SetUtcOffsetSeconds(9 * 3600);
    // An empty date is refused with a log entry, and the device's time stays in use.
    TimeManager::InitializeServerDateTime({});
    EXPECT_EQ(log.Count("InitializeServerDateTime: サーバー時刻が不正"), 1);

    // 21 o'clock at an offset of 9 hours is 12 o'clock UTC.
    EXPECT_EQ(TimeManager::GetServerDateTime().ToParts().hour, 21);
    device.language = SystemLanguage::Thai;
    // A Thai device gets UTC+7, so the same moment reads 12 + 7 = 19 although the offset of the
    // clock is still 9.
    EXPECT_EQ(TimeManager::GetServerDateTime().ToParts().hour, 19);
    // Each read without a server time logs the message once, and there were two.
    EXPECT_EQ(log.Count("サーバー時間を取得できていないため端末時間を表示"), 2);
}

} // namespace
