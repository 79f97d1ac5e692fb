/*
 * Checks the daily login bonus: when it is due, what it pays, and how a watched video pays the
 * same amount again. The tests move a simulated clock and reload the title, since a visit to the
 * title is what grants a bonus. Two counts are kept apart: the login count picks the day within a
 * seven-day cycle, and the continuous count starts over after a missed date.
 */
#include "foundation/data/Data.h"
#include "foundation/sound/SoundManager.h"
#include "menus/bonus/LoginBonusManager.h"
#include "support/TitleFixture.h"

namespace {

using Kitebase::Sound::SoundManager;

constexpr double Hour = 3'600;
constexpr double VideoSeconds = 6;

class LoginBonus : public support::TitleFixture {
protected:
    /// On the title at noon, with a bonus due on the next visit.
    void LaunchBeforeBonus(int bonusesSoFar) {
        // The launch comes first because it visits the title itself. Clearing the stored date
        // afterwards makes the next visit due, whatever the launch has granted.
        LaunchAsRegular();
        Data::SetLoginBonusDateTime({});
        Data::SetLoginCount(bonusesSoFar);
    }

    void StartVideo() {
        Choose("DoubleBonus");
        Choose("WatchVideo");
    }
};

TEST_F(LoginBonus, ComesOncePerUtcDateFromACycleThatMissedDaysDoNotRestart) {
    struct Visit {
        double hoursLater;
        int coins;
        int daysInARow;
    };
    // The clock starts at noon. Adding 11.9 hours gives 23:54 on the same date and no coins; 0.2
    // more gives 00:06 and the second bonus. The gap of 48 hours skips a date, so the row falls
    // back to 1 while the cycle goes on with its fourth day.
    constexpr Visit Visits[] = {{0, 20, 1},  {11.9, 0, 1}, {0.2, 20, 2}, {23, 0, 2},  {24, 30, 3},
                                {48, 20, 1}, {24, 20, 2},  {24, 30, 3},  {24, 50, 4}, {240, 20, 1}};
    LaunchBeforeBonus(0);
    for (const Visit& visit : Visits) {
        SCOPED_TRACE(&visit - Visits);
        const int before = Data::CoinCount();
        clock.Advance(visit.hoursLater * Hour);
        JumpTo(SceneName::Title);
        EXPECT_EQ(Data::CoinCount() - before, visit.coins);
        EXPECT_EQ(Data::ContinuousLoginCount(), visit.daysInARow);
        EXPECT_EQ(static_cast<bool>(FindVisible("LoginBonus Dialog")), visit.coins > 0);
    }
    EXPECT_EQ(http.Last("History/GetCoin").Field("type_id"), "2");
    // The eighth bonus reports 7, the count before it was added.
    EXPECT_EQ(http.Last("History/GetCoin").Field("sub_int"), "7");
    NewRun();
    EXPECT_EQ(Data::LoginCount(), 8);
    // The eight bonuses are 20, 20, 30, 20, 20, 30, 50 and, in the new cycle, 20 again.
    EXPECT_EQ(Data::CoinCount(), 210);
}

TEST_F(LoginBonus, TheCountsStopAtTheirLimit) {
    // At the largest int another increment would overflow, so the counts have to stay put while
    // the bonus is still given.
    constexpr int Most = std::numeric_limits<int>::max();
    LaunchAsRegular();
    Data::SetLoginCount(Most);
    Data::SetContinuousLoginCount(Most);
    clock.Advance(24 * Hour);
    JumpTo(SceneName::Title);
    EXPECT_TRUE(FindVisible("LoginBonus Dialog"));
    EXPECT_EQ(Data::LoginCount(), Most);
    EXPECT_EQ(Data::ContinuousLoginCount(), Most);
}

TEST_F(LoginBonus, TheDevicesClockEarnsNothingWithoutTheServer) {
    http.Fail(Fault::Refuse);
    LaunchBeforeBonus(0);
    JumpTo(SceneName::Title);
    EXPECT_EQ(Data::CoinCount(), 0);
    EXPECT_FALSE(FindVisible("LoginBonus Dialog"));
}

TEST_F(LoginBonus, ShowsTheWeekAndPaysAgainForAWholeVideoOnly) {
    // Nine earlier bonuses make this the tenth. One full week leaves three, hence Day 3 and its 30
    // coins.
    LaunchBeforeBonus(9);
    JumpTo(SceneName::Title);
    EXPECT_EQ(Words("Body", FindVisible("LoginBonus Dialog")),
              "Days logged in: 10|×30|Day 1|Day 2|Day 3|x30|Day 4|x20|Day 5|x20|Day 6|x30|Day 7|x50");
    EXPECT_FALSE(FindVisible("Just Received"));
    Seconds(0.4);
    EXPECT_EQ(Words("Day", FindVisible("Just Received").Parent()), "Day 3|x30");

    StartVideo();
    EXPECT_TRUE(SoundManager::Mute::Bgm() && SoundManager::Mute::Se());
    // Leaving the video early pays nothing even after its full length has passed, but the sound
    // has to come back.
    Back();
    Seconds(VideoSeconds);
    EXPECT_EQ(Data::CoinCount(), 30);
    EXPECT_FALSE(SoundManager::Mute::Bgm() || SoundManager::Mute::Se());

    Choose("WatchVideo");
    Seconds(VideoSeconds);
    Choose("Close Ad");
    EXPECT_EQ(Data::CoinCount(), 60);
    EXPECT_EQ(http.Last("History/GetCoin").Field("type_id"), "3");
    EXPECT_EQ(http.Last("History/GetCoin").Field("sub_int"), "10");
    // Two videos were started, but only the one watched to its end is reported.
    EXPECT_EQ(http.Count("History/Video"), 1);
    EXPECT_EQ(Words("Prize", FindVisible("VideoRewardTitle Dialog")), "×30");
    Choose("Ok");
    EXPECT_FALSE(FindVisible("Frame"));
}

TEST_F(LoginBonus, TheVideoPaysOnceAndForGoodAfterTheTitleHasGone) {
    LaunchBeforeBonus(6);
    JumpTo(SceneName::Title);
    StartVideo();
    JumpTo(SceneName::PlayData);
    Seconds(VideoSeconds);
    Choose("Close Ad");
    // Another call after the payment must add nothing: the seventh day's 50 and the video's 50
    // make the 100 below.
    LoginBonusManager::GetItem({});
    NewRun();
    EXPECT_EQ(Data::CoinCount(), 100);
}

} // namespace
