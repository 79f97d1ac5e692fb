#include "engine/animation/Animator.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "menus/lottery/GachaManager.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::EndsWith;
using testing::StartsWith;

class LotteryTest : public support::SceneFixture {
protected:
    /// Puts every other lottery racket at its top level.
    static void LeaveInPool(const std::map<int, int>& levels) {
        for (const RacketModelData& racket : MstData::RacketMsts().subspan(1)) {
            const auto level = levels.find(racket.racketID);
            Data::SetRacketData(racket.racketID, level != levels.end() ? level->second : 10);
        }
    }

    void OpenWith(int coins) {
        GiveCoins(coins);
        LaunchAsRegular();
        Click("Lottery");
    }

    std::string ReadOdds() {
        Click("Odds");
        Frames();
        const std::string words = Words("List", FindVisible("Odds Dialog"));
        Click("Close");
        return words;
    }

    static int VisibleChildren(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(FindVisible(name).Children(), &Node::IsActive));
    }
};

TEST_F(LotteryTest, APaidDrawIsStoredAndReportedBeforeItsAnimationEnds) {
    LeaveInPool({{36, 0}});
    OpenWith(250);
    EXPECT_EQ(Words("Draw"), "Draw|100");
    Click("Draw");

    // Neither another play nor the back key interrupts it.
    engine::Scene::Find<GachaManager>()->GachaStart();
    Seconds(1);
    Back();
    Seconds(1.9);
    EXPECT_TRUE(GachaManager::IsPlay());
    EXPECT_FALSE(FindVisible("Frame"));
    EXPECT_EQ(audio.Count("SE_Gacha_1"), 3);
    EXPECT_EQ(audio.Count("SE_Gacha_2"), 1);

    EXPECT_EQ(http.Last("History/UseCoin").Field("sub_int"), "36");
    const std::map<std::string, std::string> record{
        {"racket_id", "36"}, {"racket_level", "0"}, {"gacha_count", "1"}, {"rest_num", "150"}, {"scene_name", "Title"}};
    for (const auto& [field, value] : record) {
        EXPECT_EQ(http.Last("History/Gacha").Field(field), value) << field;
    }

    NewRun();
    EXPECT_EQ(Data::GetRacketData(36), 1);
    EXPECT_EQ(Data::CoinCount(), 150);
}

TEST_F(LotteryTest, DrawingAgainLevelsUpUntilTheCoinsRunOut) {
    LeaveInPool({{36, 0}});
    OpenWith(250);
    Click("Draw");
    Seconds(3.2);
    EXPECT_EQ(Words("Prize Dialog"), "SUPER RARE|You won\nSpiderShot8ST!|Draw again|100|Close|Your prize");
    EXPECT_EQ(VisibleChildren("Level Stars"), 0);

    Click("DrawAgain");
    Click("Skip");
    EXPECT_EQ(Words("Prize Name"), "SpiderShot8ST\nlevelled up!");
    EXPECT_EQ(VisibleChildren("Level Stars"), 2);
    Seconds(4);
    EXPECT_EQ(audio.Count("SE_Gacha_3"), 2) << "the skipped timer must not fire";

    Click("DrawAgain");
    EXPECT_TRUE(Until([] { return static_cast<bool>(FindVisible("Coin Pack")); }));
    EXPECT_EQ(Data::CoinCount(), 50);
    EXPECT_EQ(Data::GetRacketData(36), 2);
}

TEST_F(LotteryTest, TheDrawAfterTheTutorialIsFreeAndLeadsToTheRackets) {
    Data::SetTutorialPlay(1);
    Launch();
    ASSERT_TRUE(Reaches(SceneName::Title));
    const auto pulse = FindVisible("Lottery").Get<engine::Animator>();
    EXPECT_TRUE(pulse->IsEnabled());
    EXPECT_EQ(Words("Draw"), "Draw|FREE");
    Click("Draw");
    Click("Skip");

    EXPECT_FALSE(Data::FirstFreeGacha());
    EXPECT_EQ(Data::CoinCount(), 0);
    EXPECT_FALSE(FindVisible("DrawAgain"));
    EXPECT_FALSE(pulse->IsEnabled());
    EXPECT_EQ(pulse->GetNode().LocalScale(), Vec3(1));
    GiveCoins(ServerSave::GachaPrice());
    Frames();
    EXPECT_TRUE(pulse->IsEnabled());

    Click("ToRackets");
    ASSERT_TRUE(Reaches(SceneName::RacketSelect));
    EXPECT_EQ(Words("Owned Count"), "Owned 02/31");
}

TEST_F(LotteryTest, TheOddsFollowThePoolUntilNothingIsLeftToWin) {
    LeaveInPool({{11, 9}, {12, 9}, {13, 9}});
    Data::SetGachaPlayCount(7);
    OpenWith(1000);
    EXPECT_EQ(ReadOdds(), "StrayedImpact20ST|33.333%|DogStampAM|33.333%|HighGrip19FL|33.333%");

    for (const std::string_view chanceAfter : {"|50%", "|100%", "top level!"}) {
        Click("Draw");
        Click("Skip");
        Click("Close");
        Click("Lottery");
        EXPECT_THAT(ReadOdds(), EndsWith(std::string(chanceAfter)));
        EXPECT_EQ(http.Last("History/Gacha").Field("racket_level"), "9");
    }
    EXPECT_FALSE(FindVisible("Draw"));
    engine::Scene::Find<GachaManager>()->GachaStart();
    EXPECT_FALSE(GachaManager::IsPlay());
    EXPECT_EQ(Data::CoinCount(), 700);
}

TEST_F(LotteryTest, ALevelThatWasStoredOutOfRangeCountsAsTheNearestOne) {
    Data::SetRacketData(1, 1);
    LeaveInPool({{11, std::numeric_limits<int>::max()}, {12, std::numeric_limits<int>::min()}});
    Data::SetUseRacket(11);
    OpenWith(100);
    EXPECT_FLOAT_EQ(*RacketData::powerRank, 16.5F + 9 * 1.36F);
    Click("Draw");
    EXPECT_EQ(Data::GetRacketData(12), 1);
}

TEST_F(LotteryTest, AFullPoolHoldsEveryRacketButTheStarter) {
    OpenWith(0);
    EXPECT_THAT(ReadOdds(), StartsWith("StrayedImpact20ST|3.333%|"));
}

TEST_F(LotteryTest, AVeryRichPlayerCanNeitherSkipNorChainDraws) {
    OpenWith(20000);
    Click("Draw");
    EXPECT_FALSE(FindVisible("Skip"));
    Seconds(3.2);
    EXPECT_TRUE(FindVisible("Prize Dialog"));
    EXPECT_FALSE(FindVisible("DrawAgain"));
}

TEST_F(LotteryTest, ALevelGainedByTheRacketInUseCountsAtOnce) {
    Data::SetRacketData(1, 1);
    LeaveInPool({{11, 1}});
    Data::SetUseRacket(11);
    OpenWith(100);
    Click("Draw");
    EXPECT_FLOAT_EQ(*RacketData::powerRank, 16.5F + 1.36F);
}

} // namespace
