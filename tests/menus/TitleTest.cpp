#include "engine/render/MeshRenderer.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/scene/SceneChange.h"
#include "match/control/PlayGameController.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "match/score/ScoreManager.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"
#include "menus/life/CoinShop.h"
#include "menus/life/LifeManager.h"
#include "menus/life/LifeUseAnim.h"
#include "menus/life/ShopActive.h"
#include "menus/title/TitleManager.h"
#include "scenes/Sprites.h"
#include "scenes/models/RacketModels.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::Scene::Find;
using testing::ElementsAre;
using testing::HasSubstr;

class Title : public support::SceneFixture {
protected:
    void Revisit() {
        SceneChange::FadeCanvasGroup(SceneName::Title);
        ASSERT_TRUE(Reaches(SceneName::Title));
    }

    static std::vector<int> Boosters() { return {Data::BoosterLife(), Data::BoosterServe(), Data::BoosterCoin()}; }
};

TEST_F(Title, TheTutorialIsOfferedUntilItIsTakenOrSkipped) {
    Launch();
    ASSERT_TRUE(Reaches(SceneName::Title));
    Back();
    *TrainingGameController::TutorialNumber = 4;
    Click("StartTutorial");
    EXPECT_EQ(http.Last("Main/UpdateUser").Field("tutorial"), "0");
    ASSERT_TRUE(Reaches(SceneName::Training));
    EXPECT_EQ(*TrainingGameController::TutorialNumber, 0);
    EXPECT_FALSE(*TutorialCheck::OnceTutorial);

    NewRun();
    Launch();
    Click("Skip");
    ASSERT_TRUE(Reaches(SceneName::Title));
    EXPECT_FALSE(FindVisible("StartTutorial"));
    EXPECT_EQ(http.Last("Main/UpdateUser").Field("tutorial_skip"), "1");
    EXPECT_TRUE(Data::IsOpenFreeGacha());
    EXPECT_EQ(Data::LoginCount(), 0) << "the free draw takes the login bonus's place on this visit";
}

TEST_F(Title, ItsButtonsLeadToTheOtherScenes) {
    LaunchAsRegular();
    for (const auto& [button, scene] :
         {std::pair{"Rackets", SceneName::RacketSelect}, {"Stats", SceneName::PlayData}}) {
        Click(button);
        ASSERT_TRUE(Reaches(scene));
        Revisit();
    }
    Click("Training");
    Click("ServeTitle");
    ASSERT_TRUE(Reaches(SceneName::Training));
    EXPECT_EQ(TutorialCheck::Lesson(), TutorialCheck::TutorialMenu::Serve);
    EXPECT_TRUE(*TutorialCheck::OnceTutorial);

    *TutorialCheck::ServeTutorial = true;
    Revisit();
    EXPECT_FALSE(*TutorialCheck::ServeTutorial);
}

TEST_F(Title, ItShowsTheRacketInUseOrElseTheFirstAndLeansAPenHoldTheOtherWay) {
    const auto rackets = MstData::RacketMsts();
    const int penHold =
        std::ranges::find_if(rackets, RacketData::PenRacketCheck, &RacketModelData::racketModelNumber)->racketID;
    LaunchAsRegular();
    for (const auto& [stored, shown] : {std::pair{penHold, penHold}, {5, 1}, {-3, 1}}) {
        Data::SetUseRacket(stored);
        Revisit();
        const Node racket = FindVisible("Racket", FindVisible("Showcase"));
        EXPECT_EQ(racket.GetInChildren<engine::MeshRenderer>()->material.texture,
                  scenes::models::RacketMaterials().at(shown - 1).texture);
        EXPECT_EQ(racket.LocalRotation().z < 0, shown == penHold);
    }
}

TEST_F(Title, AnAccountThatIsBeingDeletedGetsNeitherOfferNorRacket) {
    Data::SetAccountStatus(Velloran::Api::Shared::User::AccountStatus::RequestDelete);
    Launch();
    ASSERT_TRUE(Reaches(SceneName::Title));
    Frames();
    EXPECT_FALSE(FindVisible("StartTutorial"));
    EXPECT_FALSE(FindVisible("Ball", FindVisible("Showcase")));
}

TEST_F(Title, TheBackKeyClosesADialogOrTogglesTheExitDialogUnlessARequestIsRunning) {
    LaunchAsRegular();
    Click("Play");
    CommunicationPanel::OpenLoad();
    Back();
    Seconds(1);
    EXPECT_TRUE(FindVisible("PlayMatch"));
    CommunicationPanel::CloseLoad();
    Back();
    Seconds(1);
    EXPECT_FALSE(FindVisible("PlayMatch"));
    for (const bool shown : {false, true, false}) {
        EXPECT_EQ(static_cast<bool>(FindVisible("QuitGame Dialog")), shown);
        Back();
        Seconds(1);
    }
}

TEST_F(Title, TheUpdateNoticeShowsOnceForEachLaterVersion) {
    LaunchAsRegular();
    for (const auto& [version, shows] : {std::pair{"1.1", false}, {"1.2", true}, {"1.2", false}, {"1.0", false}}) {
        device.version = version;
        (*TitleManager::Instance)->UpdateDialogOpenCheck();
        ASSERT_EQ(static_cast<bool>(FindVisible("UpdateNoticeTitle Dialog")), shows) << version;
        if (shows) {
            EXPECT_THAT(Words("UpdateNoticeTitle Dialog"), HasSubstr("version 1.2."));
            Click("Ok");
            Seconds(1);
        }
    }
}

// Boosters

TEST_F(Title, TheBoostersThatAreOnAreUsedUpOnceAndReachTheMatch) {
    LaunchAsRegular();
    for (const char* button : {"Play", "LifeBooster", "ServeBooster", "ServeBooster", "CoinBooster"}) {
        Click(button);
    }
    EXPECT_THAT(Words("Boosters Dialog"), HasSubstr("Coins appear"));
    EXPECT_EQ(Data::TutorialPlayNumber(), 10);
    Click("PlayMatch");
    Tap(FindVisible("PlayMatch"));
    ASSERT_TRUE(Reaches(SceneName::Game));
    EXPECT_THAT(Boosters(), ElementsAre(2, 3, 2));
    EXPECT_EQ(Find<ScoreManager>()->life, 6);
    EXPECT_FALSE(*PlayGameController::boosterServe);
    EXPECT_TRUE(*PlayGameController::boosterCoin);
    EXPECT_EQ(Data::TutorialPlayNumber(), 11);
}

TEST_F(Title, ABoosterThatHasRunOutIsBoughtOnceAndThePanelStartsAfresh) {
    LaunchAsRegular();
    Data::SetBoosterServe(0);
    GiveCoins(250);
    for (const char* button : {"Play", "LifeBooster", "ServeBooster", "Buy"}) {
        Click(button);
    }
    Tap(FindVisible("Buy"));
    Seconds(1);
    EXPECT_THAT(Boosters(), ElementsAre(3, 3, 3));
    EXPECT_EQ(Data::CoinCount(), 150);
    EXPECT_EQ(http.Last("History/UseCoin").Field("sub_int"), "1");
    EXPECT_EQ(Words("ServeBooster"), "All serves|+3");
    EXPECT_FALSE(FindVisible("Selected", FindVisible("Boosters Dialog")));
}

TEST_F(Title, TooFewCoinsBuyNothing) {
    LaunchAsRegular();
    Data::SetBoosterCoin(0);
    GiveCoins(49);
    for (const char* button : {"Play", "CoinBooster", "Buy"}) {
        Click(button);
    }
    Seconds(1);
    EXPECT_TRUE(FindVisible("BuyBoosters Dialog"));
    Revisit();
    Click("Lives");
    Click("Buy");
    EXPECT_FALSE(FindVisible("LifeShopTitle Dialog"));
    EXPECT_THAT((std::vector{Data::CoinCount(), Data::BoosterCoin(), Data::LifeCount()}), ElementsAre(49, 0, 5));
}

// Stored lives

TEST_F(Title, LivesAreBoughtOnTopOfThoseHeld) {
    GiveCoins(50);
    Data::SetLifeCount(4);
    LaunchAsRegular();
    Click("Lives");
    EXPECT_THAT(Words("LifeShopTitle Dialog"), HasSubstr("+5"));
    Click("Buy");
    EXPECT_THAT(Words("LivesAddedTitle Dialog"), HasSubstr("You got 5 more lives!"));
    EXPECT_EQ(Data::LifeCount(), 9);
    EXPECT_EQ(Data::CoinCount(), 0);
    EXPECT_EQ(Data::LifeCounter(), 0);
    EXPECT_EQ(Words("Life Countdown"), "");
}

TEST_F(Title, LivesCatchUpWithTheTimeAway) {
    struct Case {
        const char* start;
        int period;
        int lives;
        float counter;
        const char* nextStart;
    };
    // It is noon, and three of five lives are held.
    const Case cases[]{
        {"2025-01-15 11:10:00", 1200, 5, 0, "2025-01-15 11:10:00"},
        {"2025-01-15 11:35:00", 1200, 4, 900, "2025-01-15 11:55:00"},
        {"2025-01-15 11:59:00", 1200, 3, 1140, "2025-01-15 11:59:00"},
        {"2025-01-16 09:00:00", 1200, 3, 1200, "2025-01-15 12:00:00"},
        {"15/01/2025 11.00", 1200, 3, 1200, "2025-01-15 12:00:00"},
        {"", 1200, 3, 1200, "2025-01-15 12:00:00"},
        {"", 0, 5, 0, ""},
        {"", -5, 5, 0, ""},
    };
    const engine::DateTime noon = clock.UtcNow();
    LaunchAsRegular();
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        run->SetPaused(true);
        clock.SetUtcNow(noon);
        Data::SetLifeCount(3);
        Data::SetLifeMoveTime(each.start);
        ServerSave::SetLifeRecoveryTime(each.period);
        run->SetPaused(false);
        Frames();
        EXPECT_EQ(Data::LifeCount(), each.lives);
        EXPECT_EQ(Data::LifeCounter(), each.counter);
        EXPECT_EQ(Data::LifeMoveTime(), each.nextStart);
    }
}

TEST_F(Title, UsedLivesComeBackOneAtATimeEvenWhileTimeStandsStill) {
    http.master.general.front().int2 = 60;
    LaunchAsRegular();
    Time::SetScale(0);
    EXPECT_FALSE(LifeManager::UseLife(6));
    EXPECT_TRUE(LifeManager::UseLife(1));
    Seconds(0.5);
    EXPECT_EQ(Words("Life Countdown"), "01:00");
    EXPECT_TRUE(LifeManager::UseLife(1));
    Seconds(59.3);
    EXPECT_EQ(Words("Life Countdown"), "00:01");
    Seconds(1);
    EXPECT_EQ(Data::LifeCount(), 4);

    run->Quit();
    NewRun();
    clock.Advance(50);
    LaunchAsRegular();
    EXPECT_EQ(Data::LifeCount(), 4);
    Seconds(11);
    EXPECT_EQ(Data::LifeCount(), 5);
    EXPECT_EQ(Words("Life Countdown"), "");
}

TEST_F(Title, AShopTabSwapsWhicheverOfItsLooksItHas) {
    const Node on = Node::Create("On");
    const Node off = Node::Create("Off");
    on.SetActive(false);
    Node::Create("Tab").Add<ShopActive>({.OnObject = on})->ActiveButton();
    EXPECT_TRUE(on.IsActive());
    Node::Create("Tab").Add<ShopActive>({.OffObject = off})->ActiveButton();
    EXPECT_FALSE(off.IsActive());
}

TEST_F(Title, ALifeFliesFromItsCounterToPlayAndACoinPackCanBeLookedOver) {
    LaunchAsRegular();
    const Node heart = Find<LifeUseAnim>()->GetNode();
    Find<LifeUseAnim>()->StartAnim();
    EXPECT_LT(glm::distance(CenterOf(heart), CenterOf(FindVisible("Lives"))), 1);
    Seconds(0.6);
    EXPECT_NEAR(heart.LocalScale().x, 2, 0.05);
    ASSERT_TRUE(Until([&] { return !heart.IsActive(); }, 0.5));
    EXPECT_LT(glm::distance(CenterOf(heart), CenterOf(FindVisible("Play"))), 1);

    Find<CoinShop>()->PurchaseCheck(sprite::Coin, 1200, "$1.99");
    EXPECT_THAT(Words("CoinPackTitle Dialog"), HasSubstr("1200|Price|$1.99"));
}

} // namespace
