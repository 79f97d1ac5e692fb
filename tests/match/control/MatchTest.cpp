/*
 * Takes matches through scoring, coins, dialogs, records and reports in the real scene, without
 * playing out the rallies. EndRally sets the outcome on the ball and the controller and starts the
 * controller's own sequence, which shows the call, gives the point, puts the ball back and at last
 * opens the serve gate. The tests wait for these steps in that order and then compare the score,
 * the saved data, the visible words and the requests that were sent. FinishWith builds on the same
 * path to bring a match to its result.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallBase.h"
#include "match/coin/CoinEmergenceSet.h"
#include "match/coin/CoinHit.h"
#include "match/control/PlayGameController.h"
#include "match/dialog/ContinueDialog.h"
#include "match/dialog/EnemyStatusCheck.h"
#include "match/dialog/ResultDialog.h"
#include "match/opponent/EnemyRacket.h"
#include "match/score/ScoreManager.h"
#include "match/stats/PointManager.h"
#include "scenes/match/GameScene.h"
#include "support/SceneFixture.h"

#include <set>

namespace {

using engine::Scene::Find;

/// The real scene, in which the test calls the end of each rally in the ball's place.
class Match : public support::SceneFixture {
protected:
    // Waits only for the end of the pause and not for the gate, which opens 3.5 seconds later, so
    // that a test can still measure that time.
    void Begin() {
        Enter(SceneName::Game, scenes::BuildGameScene);
        game = Find<PlayGameController>();
        ball = Find<BallBase>();
        score = Find<ScoreManager>();
        coins = Find<CoinEmergenceSet>();
        Click("StartMatch");
        ASSERT_TRUE(Until([&] { return !game->pause; }));
    }

    // Waits for the gate first, since a rally can end only after it could begin. The false means
    // that this is no let, and Detach lets the sequence run on while the test moves time forward.
    void EndRally(bool playerWins) {
        ASSERT_TRUE(Until([&] { return !game->serveInterval; }));
        ball->rallyEnd = true;
        game->pointIsPlayer = playerWins;
        game->RallyEnd(false, {}).Detach();
    }

    // rallyEnd falls when the ball is put back for the next serve. The gate is still shut then.
    void AwaitNextRally() {
        ASSERT_TRUE(Until([&] { return !ball->rallyEnd; }));
    }

    void PlayPoint(bool playerWins) {
        EndRally(playerWins);
        AwaitNextRally();
    }

    // With one life left, a single lost point leads to the offer to continue instead of the next
    // rally.
    void LoseLastLife() {
        score->life = 1;
        EndRally(false);
        ASSERT_TRUE(Until([] { return static_cast<bool>(FindVisible("GiveUp")); }));
    }

    // The last rally is lost, which adds no point, so the match ends with just the score given
    // here.
    void FinishWith(std::int64_t points, int coinCount) {
        score->score = points;
        coins->SetCoinGetCount(coinCount);
        LoseLastLife();
        Click("GiveUp");
        ASSERT_TRUE(Until([] { return static_cast<bool>(FindVisible("Result Dialog")); }));
        Seconds(1);
    }

    // Uses EXPECT and not ASSERT, because gtest's ASSERT cannot stand in a function that returns a
    // value.
    double GateSeconds() {
        const double start = Time::Now();
        EXPECT_TRUE(Until([&] { return !game->serveInterval; }));
        return Time::Now() - start;
    }

    // Filled by Begin. game turns false once its scene has gone, and the retry tests wait for
    // that.
    Ref<PlayGameController> game;
    Ref<BallBase> ball;
    Ref<ScoreManager> score;
    Ref<CoinEmergenceSet> coins;
};

TEST_F(Match, TheGateOpensAsTheBallAppears) {
    Begin();
    EXPECT_EQ(Data::TotalPlayCount(), 1);
    EXPECT_NEAR(GateSeconds(), 3.5, 0.05);
    EndRally(true);
    const double called = Time::Now();
    ASSERT_TRUE(Until([&] { return score->score == 1; }));
    EXPECT_NEAR(Time::Now() - called, 2.5, 0.05) << "the call is shown before the point is given";
    AwaitNextRally();
    // Read only now, because the server has changed by the time the ball is back.
    const char* banner = game->serverIsPlayer() ? "YourServe" : "OpponentServe";
    EXPECT_TRUE(FindVisible(banner));
    EXPECT_NEAR(GateSeconds(), 4, 0.05);
    EXPECT_FALSE(FindVisible(banner)) << "the banner has gone half a second before";

    const bool server = game->serverIsPlayer();
    ball->rallyEnd = true;
    // True makes it a let: no point, no lost life, the same server and no banner. Without the
    // banner's 3.5 seconds the gate needs only 0.5 instead of 4.
    game->RallyEnd(true, {}).Detach();
    AwaitNextRally();
    EXPECT_EQ(game->GetAddInterval(), 0) << "after a let the ball must not wait for a banner";
    EXPECT_NEAR(GateSeconds(), 0.5, 0.05);
    EXPECT_EQ(game->serverIsPlayer(), server);
    EXPECT_EQ(score->score, 1);
    EXPECT_EQ(score->life, 5);
}

TEST_F(Match, TheServeAlternatesAndOnlyAPointWonMovesTheOpponentOn) {
    Begin();
    const auto enemy = Find<EnemyRacket>();
    // Close to the last row, so that the cases pass the end: a win leads to 199, a loss stays
    // there, and the next win goes back to 75 instead of 200.
    enemy->aiNumber = 198;
    for (const auto& [playerWins, row] : {std::pair{true, 199}, {false, 199}, {true, 75}}) {
        const bool server = game->serverIsPlayer();
        PlayPoint(playerWins);
        EXPECT_EQ(enemy->aiNumber, row);
        EXPECT_NE(game->serverIsPlayer(), server);
        // If the player has just served, the opponent serves next and the player receives, so the
        // point is the player's until that serve has done its part.
        EXPECT_EQ(game->pointIsPlayer, server) << "the receiver holds the point";
        EXPECT_TRUE(FindVisible(server ? "OpponentServe" : "YourServe"));
        Seconds(1);
        // The banner's words lie over the court and must let touches through to the racket.
        EXPECT_FALSE(ui::IsOverUi(CenterOf(FindVisible("Words"))));
    }
    EXPECT_EQ(Words("Score"), "2");
    EXPECT_EQ(Words("Lives"), "4");
}

TEST_F(Match, BoostersGiveALifeEveryServeAndMoreCoins) {
    *PlayGameController::boosterLife = *PlayGameController::boosterServe = *PlayGameController::boosterCoin = true;
    // At 49 percent alone a coin would come after only about half the points won. The test expects
    // one after the first, so it relies on the booster.
    ServerSave::SetCoinEmergencePercent(49);
    Begin();
    EXPECT_EQ(score->life, 6);

    PlayPoint(false);
    // The point was lost, so the serve stays with the player through the booster, but no coin
    // appears.
    EXPECT_TRUE(game->serverIsPlayer());
    EXPECT_FALSE(coins->coinObje);
    PlayPoint(true);
    EXPECT_TRUE(game->serverIsPlayer());
    const Node coin = coins->coinObje;
    EXPECT_TRUE(coin);
    PlayPoint(true);
    EXPECT_EQ(coins->coinObje, coin) << "one coin at a time";
}

TEST_F(Match, ACoinIsCollectedOnceAndOnlyByThePlayersShot) {
    ServerSave::SetCoinEmergencePercent(100);
    Begin();
    PlayPoint(true);
    for (const bool playersShot : {false, true}) {
        // Makes the ball ready for another Hit, which the shot of the round before would otherwise
        // block.
        ball->StartSet();
        ball->hitIsPlayer1 = playersShot;
        ball->Hit({0, 0, 3});
        // Starts 0.3 in front of the coin. At 3 per second the ball reaches it after 0.1 seconds,
        // well within the 0.2 that follow.
        ball->GetNode().SetPosition(coins->coinObje.Position() - Vec3(0, 0, 0.3F));
        Seconds(0.2);
        EXPECT_EQ(coins->CoinGetCount(), playersShot ? 1 : 0);
    }
    ball->rallyEnd = true;
    Seconds(1.6);
    EXPECT_FALSE(coins->coinObje);
    EXPECT_EQ(coins->CoinGetCount(), 1);
    EXPECT_EQ(audio.Count("SE_CoinGet"), 1);
}

TEST_F(Match, CoinsFillTheFarHalfWithoutOverlapUntilItIsFull) {
    Begin();
    // Five columns in five rows give 25 places, so the 26th coin comes when none is free. It must
    // still lie within the bounds and leave the list of columns intact.
    for (int count = 1; count <= 26; ++count) {
        const auto coin = engine::Copy(coins->CoinHit(), coins->GetNode());
        coin->CoinSet(ball, coins, 0, true);
        const Vec3 place = coin->GetNode().Position();
        EXPECT_TRUE(std::abs(place.x) <= 0.6F && place.z >= 0.25F && place.z <= 1.25F) << place.x << ", " << place.z;
    }
    for (const std::vector<int>& columns : coins->MassList()) {
        // A multiset sorts the columns but keeps duplicates, so a place given out twice would
        // show.
        EXPECT_EQ(std::multiset(columns.begin(), columns.end()), (std::multiset{-2, -1, 0, 1, 2}));
    }
}

TEST_F(Match, CoinsCanKeepToTheRightAndSpreadToThePlayersHalf) {
    Begin();
    coins->SetVideoCoin(500);
    coins->player1SpaceEmergence = true;
    int onPlayersHalf = 0;
    for (int count = 0; count < 55; ++count) {
        const auto coin = engine::Copy(coins->CoinHit(), coins->GetNode());
        coin->CoinSet(ball, coins, 3, true);
        onPlayersHalf += coin->GetNode().Position().z < 0 ? 1 : 0;
    }
    // Half of 55 coins is 27.5, and chance strays from it by about 3.7, so a margin of 15 leaves
    // ample room.
    EXPECT_NEAR(onPlayersHalf, 27, 15);
    const std::vector<int>& columns = coins->MassList().front();
    // Columns 0 to 10 all have to occur and none below 0, which would lie left of the middle.
    EXPECT_EQ(std::set(columns.begin(), columns.end()), (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Match, TheOldLevelsBarStandsFullDuringALevelUp) {
    Begin();
    const auto bar = FindVisible("Level Bar").Get<ui::Slider>();
    // One point short of the next level, so the win makes it 5. Until the next rally the bar keeps
    // to the old level, 1|2, and stands full.
    score->score = 4;
    EndRally(true);
    ASSERT_TRUE(Until([] { return static_cast<bool>(FindVisible("Level Up")); }));
    EXPECT_EQ(Words("Level Bar"), "1|2");
    EXPECT_EQ(bar->Value(), 1);
    AwaitNextRally();
    EXPECT_FALSE(FindVisible("Level Up"));
    EXPECT_EQ(Words("Level Bar"), "2|3");
    PlayPoint(true);
    // One point into a level that takes five: 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(bar->Value(), 0.2F);

    // The win makes 999,999, which belongs to the last level. No level follows, so a dash takes
    // its place and the bar stays full.
    score->score = 999'998;
    PlayPoint(true);
    EXPECT_EQ(Words("Level Bar"), "99|-");
    EXPECT_EQ(bar->Value(), 1);
}

TEST_F(Match, AMilestoneHoldsTheMatchAndLeavesTheSoundAsChosen) {
    ServerSave::SetScoreArrivalInterval(-2);
    // The effects are off and the music is on before the milestone. Both have to be so while it is
    // shown, whatever it does for its own sound.
    Data::SetConfigSE(0);
    Begin();
    PlayPoint(true);
    EndRally(true);
    // Far longer than the usual wait between rallies, so only the open dialog can be holding the
    // match.
    Seconds(10);
    EXPECT_TRUE(ball->rallyEnd);
    EXPECT_EQ(Words("Milestone Dialog"), "Well played!\nYou've reached 2 points.|Play on|Milestone");
    EXPECT_FALSE(Kitebase::Sound::SoundManager::Mute::Bgm());
    EXPECT_TRUE(Kitebase::Sound::SoundManager::Mute::Se());
    Click("PlayOn");
    AwaitNextRally();

    PlayPoint(false);
    // With 0 there are no milestones. If one opened, PlayPoint would wait in vain for the next
    // rally.
    ServerSave::SetScoreArrivalInterval(0);
    PlayPoint(true);
}

TEST_F(Match, EachContinueIsPaidOnceAtARisingPrice) {
    Begin();
    for (const int price : {50, 100, 200, 300, 500, 500}) {
        LoseLastLife();
        // Fills the purse to twice the price. A second payment would be affordable and leave 0, so
        // the price still being there proves that only one was made.
        GiveCoins(2 * price - Data::CoinCount());
        Click("Continue");
        // Called directly, as a second click would be, after the button has already done its work.
        // Neither call may pay again or end the match.
        Find<ContinueDialog>()->ClickContinue();
        Find<ContinueDialog>()->ClickQuit();
        AwaitNextRally();
        EXPECT_EQ(Data::CoinCount(), price);
        EXPECT_EQ(score->life, 1);
    }
    EXPECT_FALSE(*PlayGameController::gameEnd);
    EXPECT_EQ(http.Count("History/UseCoin"), 6);
    EXPECT_EQ(http.Last("History/UseCoin").Field("sub_int"), "6");
}

TEST_F(Match, TheOfferWaitsThroughTheBackKeyAndAShortPurse) {
    Begin();
    // One coin short of the first price of 50.
    GiveCoins(49);
    LoseLastLife();
    Back();
    Click("Continue");
    Seconds(1);
    EXPECT_TRUE(FindVisible("GiveUp"));
    EXPECT_FALSE(game->pause);
    EXPECT_EQ(Data::CoinCount(), 49);
    EXPECT_EQ(score->life, 0);
    EXPECT_EQ(Data::TutorialPlayNumber(), 12);
}

TEST_F(Match, TheResultStoresRecordsAndPaysAndReportsOnce) {
    // Above the 42 to come, so today's and this month's records fall while the all-time one
    // stands.
    Data::SetHighScore(Data::HighScoreType::Total, 57);
    *PlayGameController::boosterServe = true;
    Begin();
    FinishWith(42, 6);
    // A second result must be ignored. Otherwise 99 would replace the 42, and the 6 coins would be
    // paid twice.
    Find<ResultDialog>()->Open(99, 6, {}, {});
    Back();
    Seconds(1);

    EXPECT_EQ(Words("Body", FindVisible("Result Dialog")),
              "Score|42|NEW RECORD|Today's best|42|This month's best|42|All-time best|57|+|6");
    EXPECT_TRUE(FindVisible("Confetti"));
    EXPECT_EQ(Data::GetDailyScore(), 42);
    EXPECT_EQ(Data::CoinCount(), 6);
    EXPECT_EQ(Data::TutorialPlayNumber(), 14);
    EXPECT_EQ(http.Last("History/GetCoin").Field("sub_string"), "42");

    Click("ToTitle");
    ASSERT_TRUE(Reaches(SceneName::Title));
    ASSERT_EQ(http.Count("History/FinishGame"), 1);
    const auto& record = http.Last("History/FinishGame");
    // Result 0 is a match played to its end; the tests for retrying and quitting expect 1 and 2.
    // Only the second booster is 1, as only the serve booster was set.
    for (const auto& [field, value] :
         {std::pair{"result", "0"}, {"score", "42"}, {"booster_1", "0"}, {"booster_2", "1"}, {"play_count", "1"}}) {
        EXPECT_EQ(record.Field(field), value) << field;
    }
}

TEST_F(Match, AnEqualScoreIsNoRecord) {
    for (const auto type : {Data::HighScoreType::Daily, Data::HighScoreType::Monthly, Data::HighScoreType::Total}) {
        // Only a higher score is a record. The equal 7 brings no banner and no confetti, and with
        // no coins there is no payment to report.
        Data::SetHighScore(type, 7);
    }
    Begin();
    FinishWith(7, 0);
    EXPECT_EQ(Words("Body", FindVisible("Result Dialog")),
              "Score|7|Today's best|7|This month's best|7|All-time best|7");
    EXPECT_FALSE(FindVisible("Confetti"));
    EXPECT_EQ(audio.Count("ME_ResultGameOver"), 1);
    EXPECT_EQ(http.Count("History/GetCoin"), 0);
}

TEST_F(Match, TheBackKeyPausesAndResumesButNotFromBeneathAnotherDialog) {
    Begin();
    Back();
    // The gate would open after 3.5 seconds of play, so its being shut after 10 shows that the
    // pause holds it.
    Seconds(10);
    EXPECT_TRUE(game->pause && game->serveInterval);

    // Opened by hand above the pause menu. The first press of the back key closes only this
    // dialog, and the second resumes the match.
    engine::Scene::FindNode("Milestone Dialog").SetActive(true);
    Back();
    Seconds(1);
    EXPECT_FALSE(FindVisible("Milestone Dialog"));
    EXPECT_TRUE(game->pause);

    Back();
    Seconds(1);
    EXPECT_FALSE(game->pause);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Match, APauseInTheFrameThatPlayBeginsHoldsUntilTheMenuCloses) {
    // The frames from the start to play, so that the pause can be pressed in the last of them.
    Enter(SceneName::Game, scenes::BuildGameScene);
    Click("StartMatch");
    int framesToPlay = 0;
    for (game = Find<PlayGameController>(); game->pause; ++framesToPlay) {
        Frames();
    }

    // Starts over, so that the second match takes as many frames to begin as the one just counted.
    NewRun();
    Enter(SceneName::Game, scenes::BuildGameScene);
    game = Find<PlayGameController>();
    Click("StartMatch");
    // Leaves the last two frames for the tap, so that it meets the frame in which play begins.
    // That beginning must not lift the pause.
    Frames(framesToPlay - 2);
    Tap(FindVisible("Pause"));
    ASSERT_TRUE(FindVisible("Paused Dialog"));
    Seconds(1);
    EXPECT_TRUE(game->pause);

    Back();
    Seconds(1);
    EXPECT_FALSE(FindVisible("Paused Dialog"));
    EXPECT_FALSE(game->pause);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Match, ARetryAbandonsTheMatchOnlyWhenTheBoosterPanelStartsTheNext) {
    Begin();
    Click("Pause");
    Click("Retry");
    // Closes the booster panel without starting a match. The clock stands still and nothing is
    // reported, since the old match can still be resumed.
    Back();
    Seconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(http.Count("History/FinishGame"), 0);

    Click("Retry");
    Click("PlayMatch");
    // The reference empties when the old scene is gone; only then are the clock and the report
    // final.
    ASSERT_TRUE(Until([&] { return !game; }));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(http.Count("History/FinishGame"), 1);
    EXPECT_EQ(http.Last("History/FinishGame").Field("result"), "1");
    EXPECT_EQ(Data::TotalPlayCount(), 2);
}

TEST_F(Match, ARetryFromTheResultStartsAfreshAndReportsNothingMore) {
    Begin();
    // A changed opponent, so that the 0 expected below can only come from a fresh start.
    Find<EnemyRacket>()->aiNumber = 30;
    FinishWith(3, 0);
    Click("Retry");
    Click("PlayMatch");
    ASSERT_TRUE(Until([&] { return !game; }));
    Frames(2);
    EXPECT_FALSE(*PlayGameController::gameEnd);
    EXPECT_EQ(Find<EnemyRacket>()->AINumber(), 0);
    // The result has already reported this match, so the retry must not report it a second time.
    EXPECT_EQ(http.Count("History/FinishGame"), 1);
}

TEST_F(Match, TheGripButtonTakesUpTheStoredGrip) {
    Begin();
    Data::SetRacketGripPosX(0.05F);
    game->TouchIsGrip();
    EXPECT_TRUE(*PlayGameController::RacketTouchGrip);
    EXPECT_FLOAT_EQ(FindVisible("RacketModel", FindVisible("PlayerRacket")).LocalPosition().x, 0.05F);
}

TEST_F(Match, QuittingReportsTheUnpausedTimeOnceAndLeavesTheClockRunning) {
    Begin();
    Click("Pause");
    // Taken right after pausing. The 20 seconds that follow must not count as time played.
    const int played = engine::Truncate(Time::Now());
    Seconds(20);
    Click("ToTitle");
    // Quits twice more while the scene is already leaving, and still only one report may go out.
    game->ClickQuit();
    Back();
    ASSERT_TRUE(Reaches(SceneName::Title));
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_EQ(http.Count("History/FinishGame"), 1);
    EXPECT_EQ(http.Last("History/FinishGame").Field("result"), "2");
    EXPECT_EQ(http.Last("History/FinishGame").Field("time"), std::to_string(played));
}

TEST_F(Match, TheDevelopersButtonsPlayAMatchPoint) {
    Begin();
    const auto sets = Find<PointManager>();
    sets->Win();
    EXPECT_EQ(score->score, 1);
    EXPECT_EQ(sets->PlayerScore(), 10);
    EXPECT_EQ(sets->playerPointList, std::vector{11});
    sets->Lose();
    EXPECT_EQ(score->life, 4);
    EXPECT_EQ(sets->setCountList, std::vector{false});

    Data::SetRacketData(1, 0);
    // The racket opens when the number reaches its threshold: 2 is below 3 and changes nothing, 3
    // opens it.
    const std::array thresholds{3};
    sets->RacketOpen(2, thresholds);
    EXPECT_EQ(Data::GetRacketData(1), 0);
    sets->RacketOpen(3, thresholds);
    EXPECT_EQ(Data::GetRacketData(1), 1);

    sets->ContinueCheck();
    EXPECT_TRUE(game->pause);
    EXPECT_EQ(game->continueCheck, 1);
}

TEST_F(Match, TheDevelopersSetCountTakesOnlyANumberAboveZero) {
    const Node node = Node::Create("Sets");
    const auto field = node.Add<ui::InputField>({node.AddChild("Text").Add<ui::Text>(), node.AddChild("Caret")});
    const auto sets = node.Add<PointManager>({.setCountInputField = field});
    // The 5 has to come first, as each later entry must leave it standing: zero, a negative
    // number, a word and a number too large for a 32-bit int.
    for (const char* typed : {"5", "0", "-3", "many", "99999999999"}) {
        field->SetText(typed);
        sets->SetCountChenge();
        EXPECT_EQ(sets->SetCount(), 5) << typed;
    }
}

TEST_F(Match, TheOpponentStatusPromptsAndGoesAtATap) {
    Begin();
    const auto status = Find<EnemyStatusCheck>();
    bool ended = false;
    status->GetNode().SetActive(true);
    status->StatusWrite(0, [&ended] { ended = true; });
    // The prompt is still hidden after 2.9 seconds. The tap then has to run the callback and also
    // close the panel.
    Seconds(2.9);
    EXPECT_FALSE(FindVisible("TapToContinue Label"));
    Click("TapToContinue Label");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(status->GetNode().IsActive());
}

} // namespace
