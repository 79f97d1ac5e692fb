/*
 * Checks the ad shown when the player returns to the game: how long they must have been away, how
 * long a loaded ad stays usable, and what happens when loading or showing fails. Absences are made
 * by pausing the run and moving the clock. Forced shows skip the absence and wait for a load
 * instead, so those tests set the load time.
 */
#include "monetization/ads/AdMobAppOpenAd.h"

#include "engine/storage/Prefs.h"
#include "foundation/data/Data.h"
#include "monetization/ads/AdFixture.h"
#include "scenes/ads/AdAssets.h"

namespace {

class AppOpenAd : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        scenes::BuildAppOpenAd(Node::Create("Main"));
    }

    void StayAway(double minutes) {
        // The clock moves while the run is paused, so the time counts as absence; the frames
        // afterwards let a load answer or an ad open.
        run->SetPaused(true);
        clock.Advance(minutes * 60);
        run->SetPaused(false);
        Frames(3);
    }

    static AdMobAppOpenAd& Ad() { return **AdMobAppOpenAd::Instance; }
};

TEST_F(AppOpenAd, ItShowsAfterTenMinutesAwayIfItIsFreshAndWinsTheDraw) {
    struct Return {
        double minutesAway;
        int percentage;
        int loadsSoFar;
        bool shown;
    };
    // The rows build on each other. The first ten-minute return finds no ad and loads one, the
    // lost draw loads another, and after 240 minutes that one is too old and is replaced. At 239
    // minutes the replacement is still fresh and opens, and it stays up through the last row.
    for (const Return each : {Return{9.99, 100, 0, false},
                              {10, 100, 1, false},
                              {10, 0, 2, false},
                              {240, 100, 3, false},
                              {239, 100, 3, true},
                              {10, 100, 3, true}}) {
        engine::Prefs::SetInt(Data::AppOpenAdPercentageKey, each.percentage);
        StayAway(each.minutesAway);
        EXPECT_EQ(Network().loadCount, each.loadsSoFar) << each.minutesAway;
        EXPECT_EQ(AdIsUp(), each.shown) << each.minutesAway;
    }
    Back();
    Frames(3);
    EXPECT_FALSE(AdIsUp());
    EXPECT_EQ(Network().loadCount, 4);
}

TEST_F(AppOpenAd, FiveFailuresInARowEndLoadingForTheRun) {
    Network().loadMode = services::StandInMode::Fail;
    StayAway(10);
    Seconds(30);
    EXPECT_EQ(log.Count("Failed to load the ad. (reason: No fill.)"), 5);
    EXPECT_EQ(Ad().AdStatus, AdStatus::FailedLoaded);

    Network().loadMode = services::StandInMode::Answer;
    // Loading would work again now, but the count stays at 5 because the run has given up.
    StayAway(10);
    EXPECT_EQ(Network().loadCount, 5);
}

TEST_F(AppOpenAd, AForcedShowWaitsThreeSecondsForItsAd) {
    Network().loadSeconds = 5;
    Ad().Show(Note("gave up"), true);
    // The load takes 5 seconds, so the request gives up at 3, between the two checks. The load
    // goes on, and its ad serves the second request.
    Seconds(2.9);
    EXPECT_EQ(calls, "");
    Seconds(0.2);
    EXPECT_EQ(calls, "gave up");

    Ad().Show(Note("and closed"), true);
    Click("Close Ad");
    Frames(2);
    EXPECT_EQ(calls, "gave up and closed");

    Network().failsToShow = true;
    // Gives the next ad its 5 seconds to load, so that the failure lies in showing it and not in a
    // missing ad.
    Seconds(6);
    Ad().Show(Note("never"), true);
    Seconds(6);
    EXPECT_EQ(log.Count("Failed to present the ad (reason: "), 1);
    EXPECT_EQ(calls, "gave up and closed");
    EXPECT_TRUE(Ad().IsAdAvailable());
}

} // namespace
