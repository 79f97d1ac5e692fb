/*
 * Checks the statistics screen: how percentages are written, how stored counts become the
 * displayed figures, and how the globe turns. The counts are stored before the launch and the
 * screen is reached through the title's button, while the play time is changed under the open
 * screen to show that it keeps running. The globe checks go by the combined rotation of the globe
 * and the earth inside it.
 */
#include "foundation/data/Data.h"
#include "menus/racket/GlobeMotion.h"
#include "menus/startup/MeasureManager.h"
#include "menus/stats/PlayDataManager.h"
#include "scenes/models/Globe.h"
#include "support/SceneFixture.h"

namespace {

using PlayDataTest = support::SceneFixture;

TEST(PlayDataPercentage, HasTwoDecimalsAtMost) {
    // An exact half goes to the even digit: 3.125 becomes 3.12 and 9.375 becomes 9.38. Trailing
    // zeros are dropped, and a base of 0 reads as 0 %.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 3, "33.33 %"}, {2, 3, "66.67 %"}, {1, 2, "50 %"}, {1, 8, "12.5 %"},
        {1, 32, "3.12 %"}, {3, 32, "9.38 %"}, {5, 0, "0 %"},
    };
    for (const auto& [part, base, text] : cases) {
        EXPECT_EQ(PlayDataManager::ParcentMathf(part, base), text);
    }
}

TEST_F(PlayDataTest, ShowsTheStoredFiguresAndTheRunningTime) {
    Data::SetTotalPlayCount(12);
    Data::SetTotalScore(57);
    Data::SetRacketData(20, 3);
    // The spin counts add up to 8 shots, the base for the shares of shots: 4 drives are 50 %, 2
    // cross-court hits 25 % and 6 hit out 75 %. Aces use their own bases, 1 of 10 serves and 2 of
    // 5 returns.
    Data::SetSpinDriveCount(4);
    Data::SetSpinCutCount(3);
    Data::SetSpinCurveLeftCount(1);
    Data::SetCrossHitCount(2);
    Data::SetOutHitCount(6);
    Data::SetServeCount(10);
    Data::SetServiceAceCount(1);
    Data::SetServeReturnCount(5);
    Data::SetServeReturnAceCount(2);
    // Two records far apart, with nothing between them: their mean is 10.25, shown as 10, so the
    // unused places do not pull it down.
    Data::RallyAverageRecord(0, 12.5F);
    Data::RallyAverageRecord(9, 8);
    LaunchAsRegular();
    Click("Stats");
    ASSERT_TRUE(Reaches(SceneName::PlayData));

    EXPECT_EQ(Words("Best Score"), "Best score|57");
    EXPECT_EQ(Words("MatchesPlayed"), "Matches|12");
    EXPECT_EQ(Words("Rackets"), "Rackets|2/31");
    EXPECT_EQ(Words("Shots"), "Your shots|Drive|50 %|Cut|37.5 %|Left curve|12.5 %|Right curve|0 %");
    EXPECT_EQ(Words("Rates"), "Average rally length|10|Cross-court shots|25 %|Shots hit out|75 %|"
                              "Service aces|10 %|Return aces|40 %");

    *MeasureManager::PlayTime = 3725.5;
    Frames();
    // 3725.5 seconds are 1 hour, 2 minutes and 5 seconds, with the fraction cut off.
    EXPECT_EQ(Words("PlayTime"), "Play time|01:02:05");
    *MeasureManager::PlayTime = 359'999.5;
    // One more second carries the time past 360,000 seconds, where the hours need a third digit.
    Seconds(1);
    EXPECT_EQ(Words("PlayTime"), "Play time|100:00:00");

    Back();
    EXPECT_TRUE(Reaches(SceneName::Title));
}

TEST_F(PlayDataTest, TheGlobeTurnsToACountryOnceAndCanSpinAgain) {
    Data::SetCountrySelect(Country::Germany);
    LaunchAsRegular(SceneName::PlayData);
    const auto globe = engine::Scene::Find<GlobeMotion>();
    const auto faces = [globe](Country country) {
        const Quat shown = globe->GetNode().LocalRotation() * FindVisible("Earth").LocalRotation();
        const Vec3 angles = scenes::models::GlobeCountryAngles()[static_cast<std::size_t>(country)];
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation.
        return std::abs(glm::dot(shown, engine::FromEuler(angles))) > 0.9999F;
    };
    ASSERT_TRUE(Until([] { return static_cast<bool>(FindVisible("Home Flag")); }));
    EXPECT_TRUE(faces(Country::Germany));

    globe->RotationButton();
    // A full turn takes 1 / moveSpeed seconds. At nine tenths of it the flag is still hidden, and
    // at eleven tenths the globe has arrived.
    Seconds(0.9 / globe->moveSpeed);
    EXPECT_FALSE(FindVisible("Home Flag"));
    Seconds(0.2 / globe->moveSpeed);
    EXPECT_TRUE(faces(Country::Japan));
    globe->RotationButton();
    Frames(3);
    EXPECT_TRUE(FindVisible("Home Flag"));

    // Resetting sets the globe moving again, so a second later it has left Japan.
    globe->ResetModel();
    Seconds(1);
    EXPECT_FALSE(faces(Country::Japan));
}

} // namespace
