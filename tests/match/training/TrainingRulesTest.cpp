/*
 * Runs the training rules on the court with bare nodes for dialogs and notices, and checks when a
 * lesson is fed, praised, passed, left or paid for. Begin sets the lesson and the single flag,
 * loads the scene and finds the two rule objects; StartLesson then ends the demonstration. After
 * that a case plays by touch or through Shot, and reads the outcome from visible nodes, stored
 * data and IsCleared.
 */
#include "engine/core/Application.h"
#include "foundation/data/Data.h"
#include "match/ball/BallMove.h"
#include "match/opponent/EnemyRacketTraining.h"
#include "match/racket/RacketTraining.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"
#include "scenes/court/Court.h"
#include "scenes/kit/Widgets.h"
#include "support/SceneFixture.h"

namespace {

using engine::Scene::Find;
using Lesson = TutorialCheck::TutorialMenu;
using scenes::widgets::Hidden;

/// The court and the rules, with bare objects for everything that they show.
void BuildBareTraining(Node scene) {
    // Made first because the court and the checker are given it; its own references follow last,
    // in Connect, once both of those exist.
    const auto controller = scene.AddChild("Controller").Add<TrainingGameController>();
    const scenes::TrainingCourt court = scenes::BuildTrainingCourt(scene, controller);
    // The cases find these nodes by name, and as they start hidden, a visible one has been shown
    // by the rules.
    const auto hidden = [scene](std::string name) { return Hidden(scene.AddChild(std::move(name))); };

    std::vector<Node> dialogs;
    // Dialogs 0 to 6 belong to the seven lessons and 7 is the closing one.
    for (int number = 0; number < 8; ++number) {
        dialogs.push_back(hidden("Dialog " + std::to_string(number)));
    }
    const Node notice = hidden("Notice");
    const auto check = hidden("Check").Add<TutorialCheck>({.trainingGameController = controller,
                                                           .player = court.player,
                                                           .enemy = court.enemy,
                                                           .ball = court.ball,
                                                           .addCheckUIs = {hidden("Good")},
                                                           .missCheckUIs = {hidden("Miss")},
                                                           .nextTutorialButton = hidden("Next").Add<ui::Image>()});
    controller->Connect({.player = court.player,
                         .enemy = court.enemy,
                         .ball = court.ball,
                         .mainCamera = court.camera,
                         .tutorialCheck = check,
                         .PauseDialog = scenes::widgets::Dialog(scene, {}).openClose,
                         .tutorialDialog = hidden("Dialogs"),
                         .tutorialDialogs = dialogs,
                         .tutorialDemoObje = hidden("Demo"),
                         .tutorialUIParent = hidden("Controls"),
                         .coinGetNotice = notice,
                         .coinGetText = notice.Add<ui::Text>()});
}

class TrainingRules : public support::SceneFixture {
protected:
    void Begin(Lesson lesson, bool single) {
        *TrainingGameController::TutorialNumber = static_cast<int>(lesson);
        *TutorialCheck::OnceTutorial = single;
        // The two static values above must be set before the scene is entered, as the rules choose
        // their lesson from them.
        Enter(SceneName::Training, BuildBareTraining);
        training = Find<TrainingGameController>();
        check = Find<TutorialCheck>();
    }

    void StartLesson() {
        // Works only while the demonstration is showing, since the node is looked up by
        // visibility.
        FindVisible("Demo").SetActive(false);
        training->TutorialDialogCheck();
    }

    /// Shows the checker a shot of the player's, from the hit to the next feed.
    void Shot(HitNumber kind, bool lands, Vec3 kick = {}) {
        const auto ball = Find<BallMove>();
        Find<RacketTraining>()->hitNumber = kind;
        // The checker has to see two states with frames between them: playerShot with noHit set
        // and the kick on the ball, then noHit cleared if the shot lands. Without the frames the
        // first state would be lost.
        training->playerShot = true;
        ball->noHit = true;
        ball->boundCutPower = kick;
        Frames(2);
        ball->noHit = !lands;
        // The kick ends here, so that one shot cannot lend it to the next.
        ball->boundCutPower = {};
        Frames(2);
        training->playerShot = false;
        Frames();
    }

    Ref<TrainingGameController> training;
    Ref<TutorialCheck> check;
};

TEST_F(TrainingRules, TheFirstRunPaysFiftyCoinsAndASecondOneNothing) {
    // The second pass relies on stored data surviving NewRun: the coins stay at 50 and no notice
    // appears.
    for (int pass = 0; pass < 2; ++pass) {
        Begin(Lesson::Move, false);
        for (int lesson = 0; lesson < 7; ++lesson) {
            ASSERT_TRUE(FindVisible("Dialog " + std::to_string(lesson)));
            StartLesson();
            // Lesson 0 has no ball, and the opponent is absent both there and in lesson 6.
            EXPECT_EQ(Find<BallMove>()->GetNode().IsActive(), lesson != 0);
            EXPECT_EQ(Find<EnemyRacket>()->GetNode().IsActive(), lesson != 0 && lesson != 6);
            check->TutorialNextSkip();
            Frames(3);
        }
        EXPECT_TRUE(FindVisible("Dialog 7"));
        EXPECT_FALSE(FindVisible("Demo"));
        EXPECT_EQ(static_cast<bool>(FindVisible("Notice")), pass == 0);
        EXPECT_EQ(Data::CoinCount(), 50);

        training->TutorialEndButton();
        ASSERT_TRUE(Reaches(SceneName::Title));
        EXPECT_EQ(Data::TutorialPlayNumber(), 9);
        run->Quit();
        NewRun();
    }
}

TEST_F(TrainingRules, TheStopLessonIsFedByItsOwnOpponentAlsoWhenTheSceneBeginsWithIt) {
    constexpr int StopFeeder = 6;
    // Here the rules start before the court, so the feeder sets itself up after the lesson has chosen its row.
    for (const bool single : {true, false}) {
        Begin(Lesson::Stop, single);
        // The lesson's choice of row must hold in both modes, whether it comes before or after the
        // feeder's own set-up.
        EXPECT_EQ(Find<EnemyRacketTraining>()->AINumber(), StopFeeder) << single;
        run->Quit();
        NewRun();
    }
}

TEST_F(TrainingRules, ThreeOwnShotsOfTheRightKindMustLand) {
    Begin(Lesson::Smash, true);
    // Starts the demonstration. Had its smash counted, the lesson would be cleared by the second
    // own smash below instead of the third.
    training->DemoPause(false);
    Shot(HitNumber::Smash, true);
    EXPECT_FALSE(FindVisible("Next")) << "that was the demonstration's";

    StartLesson();
    // The wrong kind that lands, then the right kind that does not: neither may count.
    Shot(HitNumber::Drive, true);
    Shot(HitNumber::Smash, false);
    EXPECT_FALSE(FindVisible("Next"));
    for (int count = 1; count <= 3; ++count) {
        Shot(HitNumber::Smash, true);
        EXPECT_TRUE(FindVisible("Next") && FindVisible("Good"));
        EXPECT_EQ(check->IsCleared(), count == 3);
    }
}

TEST_F(TrainingRules, MovingIsPraisedAfterOneSecondAndPassesAfterThree) {
    Begin(Lesson::Move, true);
    StartLesson();
    const Vec2 screen(engine::Screen::Size());
    const Vec2 left = screen * Vec2(0.2F, 0.35F);
    const Vec2 right = screen * Vec2(0.8F, 0.35F);
    Press(left);
    Seconds(4);
    Release();
    EXPECT_FALSE(FindVisible("Next")) << "a resting finger does not count";

    // At sixty steps a second this is 1.5 seconds of movement, past one but short of three. The
    // way back adds 100 steps, for about 3.2 seconds in all.
    Drag(left, right, 90);
    EXPECT_TRUE(FindVisible("Next"));
    EXPECT_FALSE(check->IsCleared());
    Drag(right, left, 100);
    EXPECT_TRUE(check->IsCleared());
}

TEST_F(TrainingRules, AFeedThatIsLetGoIsAMissAndComesAgainAfterAPause) {
    Begin(Lesson::Hit, true);
    StartLesson();
    Press({1, 1});
    ASSERT_TRUE(Until([] { return static_cast<bool>(FindVisible("Miss")); }));

    // PauseButton works as a toggle: the first call freezes the wait, so the miss is still shown
    // five seconds later, and the second lets it run on.
    training->PauseButton().Detach();
    Seconds(5);
    EXPECT_TRUE(FindVisible("Miss"));
    training->PauseButton().Detach();
    EXPECT_TRUE(Until([&] { return !training->ballServe && !FindVisible("Miss"); }));
    EXPECT_TRUE(Until([&] { return training->ballServe; }));
}

TEST_F(TrainingRules, TheGateOpensASecondIntoALessonAndLessThanASecondAfterAFeed) {
    // serveInterval is true while the gate is closed. Time is measured from the call, so waits
    // made one after another add up.
    const auto secondsUntil = [this](bool gateClosed) {
        const double start = Time::Now();
        EXPECT_TRUE(Until([&] { return training->serveInterval == gateClosed; }));
        return Time::Now() - start;
    };
    Begin(Lesson::Hit, true);
    StartLesson();
    EXPECT_NEAR(secondsUntil(false), 1, 0.05);

    training->StartRoutine(training->BallServeSet());
    EXPECT_NEAR(secondsUntil(true), 0.5, 0.05) << "the next feed is set up after a wait";
    // Counted from the closing, so the gate is open again about 1.3 seconds after the feed was
    // requested.
    EXPECT_NEAR(secondsUntil(false), 0.8, 0.05);
}

TEST_F(TrainingRules, EachCutNeedsAKickOfItsOwn) {
    Begin(Lesson::Cut, true);
    StartLesson();
    const Vec3 kick(0, 0, -0.2F);
    // Two kicks with plain shots between them leave the lesson open. A kick that also counted for
    // the shot after it would make four and pass the lesson too early.
    for (const Vec3& each : {kick, Vec3(0), kick, Vec3(0)}) {
        Shot(HitNumber::Drive, true, each);
    }
    EXPECT_FALSE(check->IsCleared());
    Shot(HitNumber::Drive, true, kick);
    EXPECT_TRUE(check->IsCleared());
}

TEST_F(TrainingRules, EveryWayOutEndsASingleLessonButARestartDoesNot) {
    // The lambdas reach check and training through this, so after the restart below they use the
    // newly found objects.
    const std::vector<Action> waysOut{[&] { check->TutorialNextSkip(); }, [&] { check->ClickTutorialAllSkip(); },
                                      [&] { training->TutorialEndButton(); },
                                      [&] {
                                          // Leaving from a pause must also bring the time scale
                                          // back to 1.
                                          training->ForcedPauseButton();
                                          training->TitleButton();
                                      }};
    for (const Action& leave : waysOut) {
        NewRun();
        Begin(Lesson::Hit, true);
        training->TrainingResetButton();
        Seconds(1);
        // An empty reference proves that the scene was loaded anew. The static flag outlives it
        // and keeps the lesson single.
        ASSERT_FALSE(training);
        EXPECT_TRUE(*TutorialCheck::OnceTutorial);

        // Both must be found again, as the members still refer to objects of the scene that was
        // left.
        training = Find<TrainingGameController>();
        check = Find<TutorialCheck>();
        StartLesson();
        leave();
        ASSERT_TRUE(Reaches(SceneName::Title));
        EXPECT_FALSE(*TutorialCheck::OnceTutorial);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

} // namespace
