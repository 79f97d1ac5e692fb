/*
 * Follows the banner, the two interstitials and the reward video from the start of the SDK to the
 * end of each request. StartAds binds the spots by the given mix, and the tests then set how the
 * network behaves and read the order of callbacks from one shared string. The game must get its
 * answer whether an ad loads, fails, throws or stays silent. Interstitials go on without an ad
 * that is not ready, while videos wait behind a loading panel.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Settings.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "monetization/ads/AdFixture.h"
#include "monetization/ads/clients/AdMobBanner.h"
#include "monetization/ads/clients/AdMobInterstitial.h"
#include "support/EventLines.h"

namespace {

using services::StandInMode;
using services::TestAdNetwork;
using Status = AdPresenter::InitializeStatus;

class AdSpots : public AdFixture {
protected:
    static AdInterstitial& Interstitial() { return **AdPresenter::InterstitialResult; }
    static AdBanner& Banner() { return **AdPresenter::Banner; }

    // Each callback leaves its word in `calls`, so one string shows which of them ran, in what
    // order and how often.
    void ShowVideo() { (*AdPresenter::Reward)->Show(Note("closed"), Note("rewarded"), Note("failed")); }
    static bool IsWaiting() { return static_cast<bool>(FindVisible("Loading")); }
};

/// Stands for the game beneath an ad.
struct Witness final : engine::Component {
    void OnFrame() override { backPresses += engine::Input::BackPressed() ? 1 : 0; }
    // Counting in both phases means that a back press let through in either of them shows up.
    void OnLateFrame() override { OnFrame(); }

    int backPresses = 0;
};

TEST_F(AdSpots, TheSdkStartsOnceAndThreeSpotsLoadAhead) {
    StartAds();
    // A second start must change nothing: the adapter's line appears once.
    AdPresenter::InitializeSDK().Detach();
    Frames(2);
    EXPECT_EQ(*AdPresenter::InitStatus, Status::Success);
    EXPECT_EQ(log.Count("Adapter: TestAdNetwork is initialized."), 1);
    EXPECT_EQ(Network().loadCount, 3);
    // The banner alone does not load ahead; its client stays untouched until it is shown.
    EXPECT_EQ(Banner().adClient->adStatus, AdStatus::None);
}

TEST_F(AdSpots, TheSdksTimeToStartHoldsWhenTheClockIsSetMeanwhile) {
    Network().startMode = StandInMode::Silent;
    StartAds();
    Seconds(1);
    // Setting the clock back an hour must not stretch the limit of five seconds, which has run out
    // after 5.1.
    clock.SetUtcNow(clock.UtcNow().AddSeconds(-3'600));
    Seconds(4.1);
    EXPECT_EQ(*AdPresenter::InitStatus, Status::Failure);
}

TEST_F(AdSpots, AnSdkThatThrowsOrStaysSilentLeavesEveryRequestWithoutAnAd) {
    for (const StandInMode mode : {StandInMode::Throw, StandInMode::Silent}) {
        NewRun();
        calls.clear();
        Network().startMode = mode;
        // With scaled time stopped, the limit can be reached only if it is measured in unscaled
        // time.
        Time::SetScale(0);
        StartAds();
        Seconds(4.8);
        EXPECT_EQ(*AdPresenter::InitStatus, mode == StandInMode::Throw ? Status::Failure : Status::Initializing);
        Seconds(0.3);
        EXPECT_EQ(*AdPresenter::InitStatus, Status::Failure);

        AdPresenter::InitializeAds();
        Banner().Show();
        Interstitial().Show(Note("finished"));
        ShowVideo();
        EXPECT_EQ(calls, "finished closed");
        EXPECT_EQ(Network().loadCount, 0);
    }
    // Only the silent pass runs into the limit, so both passes together log it once.
    EXPECT_EQ(log.Count("AdMobの初期化が5秒以内に終わりませんでした。"), 1);
}

TEST_F(AdSpots, AMissingSpotLeavesTheLaterOnesUnbound) {
    // The asset's path now yields a number, so binding stops there: the reward spot comes before
    // it and stays bound, the result interstitial comes after it and is left out.
    engine::Resources::Register<int>("Ad/InterstitialScore", [] { return 0; });
    StartAds();
    EXPECT_EQ(log.Count("AdPresenter.InitializeAds error: "), 1);
    EXPECT_TRUE((*AdPresenter::Reward)->IsInitialized());
    EXPECT_FALSE(Interstitial().IsInitialized());
}

TEST_F(AdSpots, AnInterstitialHoldsTheGameAndTheBackKeyAndFinishesItsLatestRequest) {
    const auto game = Node::Create("Game").Add<Witness>();
    Network().impressionValue = {1'500'000, "JPY"};
    StartAds();
    Interstitial().Show(Note("first"));
    Frames(3);
    ASSERT_TRUE(AdIsUp());
    // A second request while the ad is up opens no other ad but takes over the callback, so
    // "first" never runs.
    Interstitial().Show(Note("second"));
    const double before = Time::Now();
    Seconds(40);
    // Game time stands still for all 40 seconds of the ad.
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(calls, "");

    Back();
    Frames(3);
    EXPECT_FALSE(AdIsUp());
    EXPECT_EQ(calls, "second");
    EXPECT_EQ(game->backPresses, 0);
    EXPECT_EQ(Interstitial().adClient->adStatus, AdStatus::Loaded) << "the next ad is ready";
    // The network reports the value in millionths, so 1,500,000 becomes 1.5.
    EXPECT_THAT(support::EventLines(assembly->eventFile, "attribution"),
                testing::ElementsAre(R"("kind":"adRevenue","source":"admob_sdk","revenue":1.5,"currency":"JPY")"));
}

TEST_F(AdSpots, AnInterstitialNeverWaitsForItsLoadUnlessDebugging) {
    Network().loadSeconds = 2;
    StartAds();
    Interstitial().Show(Note("finished"));
    // The load needs 2 seconds, so the request ends at once and nothing is shown. The load under
    // way is kept and no fourth one starts.
    EXPECT_EQ(calls, "finished");
    Seconds(1);
    EXPECT_EQ(Network().loadCount, 3);

    // With the last argument true, the request waits for the running load and shows its ad.
    Interstitial().LoadAndShow(Interstitial().adClient, Note("debug"), true);
    EXPECT_TRUE(Until(AdIsUp, 2));
    EXPECT_EQ(calls, "finished");
}

TEST_F(AdSpots, AnInterstitialFinishesOnceWhateverGoesWrongAfterwards) {
    Network().loadMode = StandInMode::Fail;
    StartAds();
    Interstitial().Show(Note("unloaded"));
    http.reachable = false;
    Interstitial().Show(Note("offline"));
    Seconds(5);
    EXPECT_EQ(calls, "unloaded offline");

    http.reachable = true;
    Network().loadMode = StandInMode::Answer;
    Network().failsToShow = true;
    Interstitial().Load();
    Frames(2);
    Interstitial().Show(Note("unshown"));
    // Long enough for any late timeout to run, which must not call the callback a second time.
    Seconds(40);
    EXPECT_EQ(calls, "unloaded offline unshown");
    EXPECT_EQ(log.Count("Interstitial ad failed to open full screen content with error : "), 1);
}

TEST_F(AdSpots, FailedLoadsAreRetriedWithoutSpinning) {
    Network().loadMode = StandInMode::Fail;
    StartAds();
    Seconds(4.5 * TestAdNetwork::FailureDelaySeconds);
    // In 4.5 delays each of the three spots makes its first attempt and four retries, which is 15
    // loads.
    EXPECT_EQ(Network().loadCount, 3 * 5);
}

TEST_F(AdSpots, TheMixCanLeaveASpotWithoutAClientOrAnAd) {
    // The banner gets a type that has no client, the video gets no ad, the score interstitial has
    // no row, and only the result interstitial loads, with a span of 60 seconds.
    StartAds({{0, 1, 100}, {1, -1, 100}, {3, 0, 100, 60}});
    Banner().Show();
    ShowVideo();
    (*AdPresenter::InterstitialScore)->Show(Note("score"));
    EXPECT_EQ(calls, "closed failed score");
    EXPECT_EQ(Network().loadCount, 1);
    EXPECT_FALSE(IsWaiting());

    calls.clear();
    Interstitial().Show(Note("shown"));
    Click("TestAdContinue");
    Frames(3);
    // The next ad falls within the 60 seconds, so the request finishes without one.
    Interstitial().Show(Note("skipped"));
    EXPECT_EQ(calls, "shown skipped");
}

TEST_F(AdSpots, OnlyAVideoWatchedToItsEndIsRewarded) {
    Network().loadSeconds = 1;
    StartAds();
    ShowVideo();
    EXPECT_TRUE(IsWaiting());
    ASSERT_TRUE(Until(AdIsUp));
    Seconds(4.5);
    EXPECT_EQ(Words("Watching"), "1");
    // Closing the video with a second left to watch gives "closed" without "rewarded".
    Tap(FindVisible("Close Ad"));
    Seconds(5);
    EXPECT_EQ(calls, "closed");
    EXPECT_FALSE(IsWaiting());

    ShowVideo();
    Click("TestAdContinue");
    Seconds(40);
    EXPECT_EQ(calls, "closed rewarded closed");
    // Three loads at the start and one more after each of the two videos.
    EXPECT_EQ(Network().loadCount, 5);
}

TEST_F(AdSpots, AVideoThatFailedDoesNotPlayWhenTheNextLoadSucceeds) {
    Network().loadMode = StandInMode::Fail;
    StartAds();
    ShowVideo();
    Network().loadMode = StandInMode::Answer;
    // Loads succeed again during this time, but the request has already ended, so no video may
    // open.
    Seconds(40);
    EXPECT_EQ(calls, "closed failed");
    EXPECT_FALSE(AdIsUp());
    EXPECT_FALSE(IsWaiting());

    calls.clear();
    Network().failsToShow = true;
    ShowVideo();
    Seconds(1);
    // The first round fails on showing and the second on the missing connection; both end in the
    // same pair of callbacks.
    http.reachable = false;
    ShowVideo();
    EXPECT_EQ(calls, "closed failed closed failed");
}

TEST_F(AdSpots, ALoadThatThrowsEndsItsRequestAtOnceAndNotTheSpot) {
    Network().loadMode = StandInMode::Throw;
    StartAds();
    ShowVideo();
    // A load that throws ends the request with "closed" alone, without the "failed" that an
    // ordinary failed load adds.
    EXPECT_EQ(calls, "closed");
    EXPECT_FALSE(IsWaiting());

    Network().loadMode = StandInMode::Answer;
    ShowVideo();
    EXPECT_TRUE(Until(AdIsUp, 0.2));
}

TEST_F(AdSpots, AVideoTimesOutInScaledTimeAndItsLateAdServesTheNextRequest) {
    Network().loadSeconds = 45;
    StartAds();
    ShowVideo();
    Time::SetScale(0);
    // These ten seconds do not count, because the limit runs in scaled time. It is reached at 30
    // scaled seconds, between the 29.8 and the 0.4 below.
    Seconds(10);
    Time::SetScale(1);
    Seconds(29.8);
    EXPECT_EQ(calls, "");
    Seconds(0.4);
    EXPECT_EQ(calls, "closed failed closed");
    EXPECT_EQ(log.Count("AdVideo : TimeOut"), 1);
    EXPECT_FALSE(IsWaiting());

    // The load itself runs in real time: 10 + 29.8 + 0.4 + 6 seconds pass its 45. The late ad is
    // kept without opening, so the next request gets it at once.
    Seconds(6);
    EXPECT_EQ(log.Count("AdReward.OnAdLoaded : TimeOut : Client = AdMob Reward : Time = 4"), 1);
    EXPECT_FALSE(AdIsUp());
    ShowVideo();
    EXPECT_TRUE(Until(AdIsUp, 0.1));
}

TEST_F(AdSpots, ClientsInTestModeLeaveTheSdkAlone) {
    // Set before the ads start. The clients then report loads and rewards themselves, and the
    // network counts no load.
    engine::Settings("Ads").Override("isTest", true);
    StartAds();
    Banner().Show();
    ShowVideo();
    Frames(3);
    Interstitial().Show(Note("finished"));
    Frames(3);
    EXPECT_EQ(calls, "closed rewarded finished");
    EXPECT_EQ((*AdPresenter::Reward)->adClient->adStatus, AdStatus::Loaded);
    EXPECT_EQ(Network().loadCount, 0);
}

TEST_F(AdSpots, TheLogTellsEachAdsStoryUnderItsOwnName) {
    Network().impressionValue = {1'500'000, "JPY"};
    StartAds();
    Banner().Show();
    Interstitial().Show({});
    Frames(3);
    // The click is raised on the client's own event, without pressing anything on the ad.
    Interstitial().adClient.As<AdMobInterstitial>()->interstitial->events.clicked();
    Click("TestAdContinue");
    Frames(3);
    ShowVideo();
    Click("TestAdContinue");
    Frames(3);
    for (const char* line : {
             "AdBanner : CheckTimeOut AdMobBanner.",
             "Banner view paid 1500000 JPY.",
             "Adjust trackAdRevenue(AdMob banner) : Value1.5, CurrencyCode JPY",
             "AdInterstitial : Show , Time = ",
             "Interstitial ad was clicked.",
             "Interstitial ad full screen content closed.",
             "AdInterstitial : FinishAction",
             "AdVideo : LoadAndShow",
             "AdVideo : Show AdMobReward, Time = ",
             "Rewarded ad recorded an impression.",
             "AdReward : OnAdRewarded",
         }) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
}

TEST_F(AdSpots, TheBannerIsMadeAnewOnlyWhenItIsNotUp) {
    const auto banners = [] {
        int count = 0;
        engine::Scene::Visit([&count](Node node) { count += node.Name() == TestAdNetwork::BannerPath ? 1 : 0; });
        return count;
    };
    StartAds({{0, 0, 100}});
    Network().loadMode = StandInMode::Fail;
    Banner().Show();
    Seconds(10);
    EXPECT_EQ(Banner().adClient->adStatus, AdStatus::FailedLoaded);
    // A failed banner is not retried by itself, unlike the spots that load ahead; it takes another
    // Show to load again.
    EXPECT_EQ(Network().loadCount, 1);

    Network().loadMode = StandInMode::Answer;
    Banner().Show();
    Frames(3);
    Banner().Show();
    // The first Show replaces the failed banner, and the second finds it up and loads nothing.
    EXPECT_EQ(Network().loadCount, 2);
    EXPECT_EQ(log.Count("requesting width: 360"), 2);
    const Vec2 middle = CenterOf(FindVisible("Strip"));
    EXPECT_NEAR(ui::ScreenToCanvas(middle).y, -592, 0.01);
    // The strip does not count as interface, so touches there are not taken for touches on a
    // control.
    EXPECT_FALSE(ui::IsOverUi(middle));

    Banner().Hide();
    EXPECT_FALSE(FindVisible("Strip"));
    // The client brings the hidden strip back by itself, and the Show that follows must not leave
    // a second banner beside it.
    Banner().adClient->Show();
    EXPECT_TRUE(FindVisible("Strip"));
    Banner().Show();
    Frames(3);
    EXPECT_TRUE(FindVisible("Strip"));
    EXPECT_EQ(banners(), 1);

    const services::AdEvents& events = Banner().adClient.As<AdMobBanner>()->bannerView->events;
    events.opened();
    events.closed();
    EXPECT_EQ(Banner().adClient->adStatus, AdStatus::Closed);
}

} // namespace
