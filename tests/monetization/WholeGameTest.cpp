#include "engine/assets/Settings.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallBase.h"
#include "match/control/AdBreak.h"
#include "match/control/PlayGameController.h"
#include "match/score/ScoreManager.h"
#include "menus/title/TitleManager.h"
#include "monetization/ads/AdFixture.h"
#include "support/EventLines.h"

namespace {

using engine::Scene::Find;
using Mute = Kitebase::Sound::SoundManager::Mute;
using services::StandInMode;
using testing::ElementsAre;
using testing::HasSubstr;

/// The outside services as the game meets them, from its launch on.
class WholeGame : public AdFixture {
protected:
    // A failed assertion in a helper returns only from the helper, so the test that called it
    // carries on.
    void EnterMatch() {
        Click("Play");
        Click("PlayMatch");
        ASSERT_TRUE(Reaches(SceneName::Game));
        Click("StartMatch");
    }

    /// In the ball's place.
    void EndRally(bool playerWins) {
        const auto game = Find<PlayGameController>();
        const auto ball = Find<BallBase>();
        // The rally can be ended only while play is running: not paused, not between serves and
        // not already over.
        ASSERT_TRUE(Until([&] { return !game->pause && !game->serveInterval && !ball->rallyEnd; }));
        // The flag and the point's winner are set before RallyEnd starts. Detach lets it run on by
        // itself, so callers must wait for whatever follows.
        ball->rallyEnd = true;
        game->pointIsPlayer = playerWins;
        game->RallyEnd(false, {}).Detach();
    }

    void GiveUp() {
        // With a single life, one lost rally is enough to bring up the GiveUp button.
        Find<ScoreManager>()->life = 1;
        EndRally(false);
        Click("GiveUp");
    }

    void SitThroughAd() {
        ASSERT_TRUE(Until(AdIsUp));
        // Leaves time for the music to fall silent. The result must stay hidden as long as the ad
        // is up.
        Seconds(3);
        EXPECT_EQ(audio.Loudness(Music), 0);
        EXPECT_TRUE(Mute::Se());
        EXPECT_FALSE(ShowsResult());
        Back();
        Seconds(1);
        EXPECT_GT(audio.Loudness(Music), 0);
        EXPECT_FALSE(Mute::Se());
        EXPECT_FALSE(CommunicationPanel::IsLoading());
    }

    // Static, so that it can be handed to Until as a plain predicate.
    static bool ShowsResult() { return static_cast<bool>(FindVisible("Result Dialog")); }
    std::vector<std::string> Events(const std::string& service) {
        return support::EventLines(assembly->eventFile, service);
    }

    static constexpr std::string_view Music = "BGM_GameNormal";
};

TEST_F(WholeGame, AMatchShowsBothInterstitialsInSilenceAndKeepsItsBanner) {
    LaunchAsRegular();
    // With an interval of 1, the first point won already brings an ad.
    ServerSave::SetScoreArrivalInterval(1);
    EnterMatch();
    EXPECT_TRUE(FindVisible(services::TestAdNetwork::BannerPath));

    EndRally(true);
    SitThroughAd();
    Click("PlayOn");

    // Past the server's interval between interstitials.
    clock.Advance(http.master.ads.back().span);
    GiveUp();
    SitThroughAd();
    // The result appears only after the second ad has been closed, which SitThroughAd has checked
    // from the other side.
    EXPECT_TRUE(ShowsResult());
}

TEST_F(WholeGame, AnAdThatOutlastsItsSceneOnlyRestoresTheSound) {
    LaunchAsRegular(SceneName::Game);
    Seconds(1);
    AdBreak::Play(AdBreak::Occasion::Result, Note("finished"));
    ASSERT_TRUE(Until(AdIsUp));
    // The scene that asked for the ad is gone while the ad is still up.
    engine::Scene::Load(NameOf(SceneName::Title));
    Frames(2);
    // The panel and the mute now belong to the new scene. Closing the old ad lifts the mute but
    // must leave the panel open, and the old scene's callback must not run.
    CommunicationPanel::OpenLoad();
    Kitebase::Sound::SoundManager::MuteForAd();
    Back();
    Frames(3);
    EXPECT_FALSE(Mute::Bgm());
    EXPECT_TRUE(CommunicationPanel::IsLoading());
    EXPECT_EQ(calls, "");
}

TEST_F(WholeGame, TheTitlesDeveloperActionsTryEachKindOfAd) {
    LaunchAsRegular();
    Seconds(1);
    const auto title = Find<TitleManager>();
    (*AdPresenter::Banner)->Hide();
    // The banner was hidden just before, so finding it at the end proves that this call brought it
    // back.
    title->OpenBanner();
    title->OpenInterstitial();
    Click("TestAdContinue");
    title->OpenRewardMovie();
    Seconds(1);
    Click("TestAdContinue");
    Frames(3);
    EXPECT_TRUE(FindVisible(services::TestAdNetwork::BannerPath));
    for (const char* line : {"Finish Interstitial", "Complete Reward", "Close Reward"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
}

TEST_F(WholeGame, EachStartIsReportedAndOnlyThePublicIdReachesWebAnalytics) {
    // Loads that never answer keep ad revenue out of the attribution events, whose whole list is
    // matched below.
    Network().loadMode = StandInMode::Silent;
    LaunchAsRegular();
    EXPECT_THAT(Events("attribution"), ElementsAre(HasSubstr("k2wq7t"), HasSubstr("m4vz9p")));
    EXPECT_EQ(http.Last("InsertInstallReferrerHistory").Field("generate_id"), Data::GenerateId());
    EXPECT_EQ(log.Count("referrer送信成功"), 1);

    clock.Advance(9 * 3'600);
    NewRun();
    Network().loadMode = StandInMode::Silent;
    // The host is set before the launch, so that the start-up report already has somewhere to go.
    engine::Settings("Analytics").Override("web.host", std::string("stats.test"));
    http.Answer({.status = 200}, "/collect");
    LaunchAsRegular();
    // The list holds both runs: two events from the first start and a single one from the second.
    EXPECT_THAT(Events("attribution"), ElementsAre(testing::_, testing::_, HasSubstr("k2wq7t")));
    EXPECT_THAT(Events("analytics"), ElementsAre(HasSubstr("Login_8_24")));
    const auto& hit = http.Last("/collect");
    EXPECT_EQ(hit.Field("cd"), "Title");
    EXPECT_EQ(hit.Field("cid"), Data::PublicId());
    // The whole body is searched, so the private id may not slip in under another field either.
    EXPECT_THAT(hit.body, testing::Not(HasSubstr(Data::GenerateId())));
}

TEST_F(WholeGame, ItPlaysFromLaunchToResultWithEveryServiceInTrouble) {
    using Fault = support::DirectHttpClient::Fault;
    struct Trouble {
        StandInMode services;
        bool adsStart;
        Fault server;
    };
    // The first three cases start the ads and let their loads fail, throw or stay silent while the
    // server works. In the last two the ads do not start and the server refuses or hangs as well.
    for (const Trouble trouble : {Trouble{StandInMode::Fail, true, Fault::None},
                                  {StandInMode::Throw, true, Fault::None},
                                  {StandInMode::Silent, true, Fault::None},
                                  {StandInMode::Throw, false, Fault::Refuse},
                                  {StandInMode::Silent, false, Fault::Hang}}) {
        SCOPED_TRACE(engine::Format("mode {0}, ads start {1}", static_cast<int>(trouble.services), trouble.adsStart));
        NewRun();
        assembly->analytics.mode = assembly->referrer.mode = Network().loadMode = trouble.services;
        assembly->attribution.silent = true;
        // When the ads are not to start, their start goes wrong in the same way as the other
        // services.
        Network().startMode = trouble.adsStart ? StandInMode::Answer : trouble.services;
        engine::Settings("Analytics").Override("web.host", std::string("stats.test"));
        http.Fail(trouble.server);

        LaunchAsRegular();
        ServerSave::SetScoreArrivalInterval(1);
        EnterMatch();
        EndRally(true);
        Click("PlayOn");
        clock.Advance(http.master.ads.back().span);
        GiveUp();
        // No ad can be loaded in these cases, so the result has to come without one, with the
        // music audible and no loading panel left behind.
        ASSERT_TRUE(Until(ShowsResult));
        EXPECT_GT(audio.Loudness(Music), 0);
        EXPECT_FALSE(CommunicationPanel::IsLoading());
    }
}

} // namespace
