/*
 * Plays the tutorial scene through clicks, drags and waits, and checks its demonstrations,
 * lessons, rewards and ways back to the title. A test enters either the whole first run or one
 * single lesson; Arrive then looks up the ball, the controller and the lesson check that the other
 * helpers read. TutorialNumber, OnceTutorial, the time scale and the stored Data are also read
 * after the scene has been left, so several tests check what an exit leaves in them. The blur test
 * at the end needs no scene and gives Blur a ledger in place of a renderer.
 */
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "foundation/data/Data.h"
#include "match/ball/BallBase.h"
#include "match/camera/CameraMove.h"
#include "match/opponent/EnemyRacketTraining.h"
#include "match/racket/DemoPlayerRacket.h"
#include "match/training/Blur.h"
#include "match/training/DemoPlayText.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"
#include "match/training/TutorialSelectDialog.h"
#include "scenes/training/TrainingScene.h"
#include "support/SceneFixture.h"

namespace {

namespace Scene = engine::Scene;
using Lesson = TutorialCheck::TutorialMenu;
using Progress = TutorialCheck::Progress;

class Training : public support::SceneFixture {
protected:
    void EnterFirstRun() {
        Launch();
        Click("StartTutorial");
        Arrive();
    }

    // Unlike EnterFirstRun this launches nothing, so the title has to be showing already.
    void EnterSingle(Lesson lesson) {
        TutorialSelectDialog::ClickTutorial(static_cast<int>(lesson));
        Arrive();
    }

    // Has to run after each entry, because the three references belong to the objects of one load
    // of the scene. A failed ASSERT returns from this helper alone; the calling test carries on
    // with whatever the references held before.
    void Arrive() {
        ASSERT_TRUE(Reaches(SceneName::Training));
        ball = Scene::Find<BallBase>();
        controller = Scene::Find<TrainingGameController>();
        check = Scene::Find<TutorialCheck>();
    }

    // Starts from a demonstration: the first button leads to the dialog that holds the second. The
    // lesson itself begins only with the second click.
    void StartLesson() {
        Click("TryLesson");
        Click("StartLesson");
        Seconds(0.4);
    }

    /// Waits for the near racket's next shot, and tells what it was if it lands.
    std::string NextShot(Ref<PlayerRacket> racket) {
        // A shot counts as in flight while it is the player's, has not landed (noHit is still
        // true) and the rally goes on.
        const auto inFlight = [this] { return controller->playerShot && ball->noHit && !ball->rallyEnd; };
        // Waiting first for playerShot to drop skips a shot that is already under way, so that
        // each call reports a new one from its start.
        if (!Until([&] { return !controller->playerShot; }) || !Until(inFlight)) {
            return "none";
        }
        const bool kicks = ball->BoundCutPower() != Vec3(0);
        // The flight can end by landing, which clears noHit, or by the end of the rally. If noHit
        // is still true here, the ball never landed and the shot is a miss.
        if (!Until([&] { return !inFlight(); }) || ball->noHit) {
            return "missed";
        }
        if (ball->rallyCount == 1) {
            return ball->serveThrow ? "tossed serve" : "serve";
        }
        // The names are indexed by the racket's hit number, so 3 gives "stop", and at() throws for
        // a number outside the table. Cut and curve are asked first because the spin on the ball,
        // not the hit number, sets them apart.
        constexpr std::array Kinds{"smash", "drive", "drop", "stop"};
        return kicks ? "cut" : ball->curvePower != 0 ? "curve" : Kinds.at(static_cast<int>(racket->GetHitNumber()));
    }

    /// Where a finger holds the racket on the centre line, this far from the net.
    static Vec2 AtDepth(float depth) {
        // The near side of the table has negative z, hence the minus sign. A drag from AtDepth(2)
        // to AtDepth(1) therefore moves towards the net.
        return Scene::Find<CameraMove>()->GetMainCamera()->WorldToScreenPoint({0, 0.95F, -depth});
    }

    bool MissIsShown() const { return FindVisible("MissAgain") || FindVisible("MissNext"); }

    Ref<BallBase> ball;
    Ref<TrainingGameController> controller;
    Ref<TutorialCheck> check;
};

TEST_F(Training, EveryDemonstrationKeepsMakingItsShotAndNoneCountsForThePlayer) {
    // In lesson order, starting with lesson 1. Lesson 0 is the movement lesson, which has no shot
    // to show.
    const std::vector<std::string> shots{"drive", "smash", "curve", "cut", "stop", "tossed serve"};
    // Leaves the lesson started, which the next TutorialNextSkip or TitleButton relies on. The
    // goal is read after more than forty demonstrated shots in the first run, so a single one
    // counted for the player would show.
    const auto watch = [this](const std::string& shot, int times) {
        const auto racket = Scene::Find<DemoPlayerRacket>();
        for (int time = 0; time < times; ++time) {
            ASSERT_EQ(NextShot(racket), shot) << "shot " << time;
        }
        Click("ReplayDemo");
        EXPECT_EQ(NextShot(racket), shot) << "after a replay";
        StartLesson();
        EXPECT_EQ(check->GoalFraction(), 0) << shot;
        EXPECT_FALSE(FindVisible("NextLesson")) << shot;
    };

    EnterFirstRun();
    StartLesson();
    // The StartLesson above belongs to the movement lesson; the first skip in this loop leads to
    // lesson 1 and its "drive".
    for (const std::string& shot : shots) {
        check->TutorialNextSkip();
        Frames(3);
        watch(shot, 40);
        // The next demonstration has to cope with a ball that is in the air.
        Seconds(1.1);
    }
    for (int number = 1; number < TutorialCheck::LessonCount; ++number) {
        controller->TitleButton();
        ASSERT_TRUE(Reaches(SceneName::Title));
        EnterSingle(static_cast<Lesson>(number));
        // Lesson 1 takes entry 0, and so on up to lesson 6 with entry 5. A new lesson needs an
        // entry in shots, or at() throws here.
        watch(shots.at(number - 1), 2);
    }
}

TEST_F(Training, ADemonstrationBlursTheCourtAndAnswersNoTouch) {
    EnterFirstRun();
    const auto blur = Scene::Find<CameraMove>()->GetNode().Get<Blur>();
    const Node racket = Scene::Find<DemoPlayerRacket>()->GetNode();
    // This drag covers more depth than the one that passes the lesson further down, yet the goal
    // has to stay at 0 while the demonstration runs.
    Drag(AtDepth(2.6F), AtDepth(1), 240);
    EXPECT_TRUE(blur->IsEnabled());
    EXPECT_EQ(blur->_iteration, 4);
    EXPECT_EQ(check->GoalFraction(), 0);
    // Measured after the drag, so the distance covered in the next second comes from the
    // demonstration and not from the finger.
    const Vec3 earlier = racket.Position();
    Seconds(1);
    EXPECT_GT(glm::distance(racket.Position(), earlier), 0.1F);

    const auto description = Scene::Find<DemoPlayText>();
    // The valid number sets a known text first. The second call, one past the last lesson, has to
    // leave that text standing.
    description->DemoTextCheck(static_cast<int>(Lesson::Serve));
    description->DemoTextCheck(TutorialCheck::LessonCount);
    EXPECT_TRUE(description->demoText->GetText().starts_with("Double-tap")) << "only lessons have descriptions";

    StartLesson();
    EXPECT_FALSE(blur->IsEnabled());
    EXPECT_FALSE(racket.IsActive());
    Drag(AtDepth(2), AtDepth(1), 70);
    // In the first run the button leads on and says "Next"; in a single lesson the same button
    // says "Finish".
    EXPECT_EQ(Words("NextLesson"), "Next");
}

TEST_F(Training, TheStopLessonIsPassedByHoldingStillAnywhereNearTheNet) {
    LaunchAsRegular();
    EnterSingle(Lesson::Stop);
    StartLesson();
    const auto player = Scene::Find<PlayerRacket>();

    // Two units from the net is too far for a stop, so holding still there has to produce a miss
    // first. The finger is not lifted afterwards; MoveTo only shifts the same touch.
    Press(AtDepth(2));
    EXPECT_TRUE(Until([this] { return MissIsShown(); }));
    for (const float depth : {0.3F, 0.55F, 0.8F}) {
        // Checked before each of the three stops. The button already appears after the first one,
        // but IsCleared stays false until the third.
        EXPECT_FALSE(check->IsCleared());
        MoveTo(AtDepth(depth));
        EXPECT_EQ(NextShot(player), "stop") << depth;
        // The rally has to be over before the finger moves to the next depth, so that the move
        // does not disturb a ball still in play.
        ASSERT_TRUE(Until([this] { return ball->rallyEnd; }));
        EXPECT_FALSE(MissIsShown());
        EXPECT_EQ(Words("NextLesson"), "Finish");
    }
    EXPECT_TRUE(Until([this] { return check->IsCleared(); }, 1));
}

TEST_F(Training, TheFirstRunPaysEachRewardOnce) {
    EnterFirstRun();
    const int coins = Data::CoinCount();
    // Ends the current lesson as passed and brings up what follows it: the next demonstration or,
    // after the last lesson, the closing dialog.
    const auto nextDialog = [this] {
        StartLesson();
        check->TutorialNextSkip();
        Frames(3);
    };
    EXPECT_FALSE(FindVisible("Coin Notice"));
    nextDialog();
    EXPECT_EQ(Words("Coin Notice"), "You got 5 coins!");
    Seconds(2.6);
    EXPECT_FALSE(FindVisible("Coin Notice"));

    // Neither a second look at the demonstration nor a second visit pays again.
    StartLesson();
    Click("WatchDemo");
    Click("Pause");
    Click("ToTitle");
    Click("StartTutorial");
    Arrive();
    nextDialog();
    EXPECT_EQ(Data::CoinCount(), coins + 5);

    // The second visit began again at lesson 0, and the nextDialog above took it to lesson 1. Six
    // more calls go through lessons 1 to 6 and end at the closing dialog.
    for (int number = 1; number < TutorialCheck::LessonCount; ++number) {
        nextDialog();
    }
    EXPECT_EQ(Words("Coin Notice"), "You got 20 coins!");
    EXPECT_FALSE(FindVisible("Demonstration"));
    // The first reward was 5 and the last is 20, so the five between them have to add up to 25.
    EXPECT_EQ(Data::CoinCount(), coins + 50);
    EXPECT_EQ(Data::TutorialPlayNumber(), Progress::TutorialFinished - 1);

    // Past the closing dialog there is only the title.
    controller->TutorialDialogDisplay(++*TrainingGameController::TutorialNumber);
    EXPECT_TRUE(Reaches(SceneName::Title));
    EXPECT_EQ(Data::TutorialPlay(), 1);
}

TEST_F(Training, SkippingAllIsMarkedOnlyOnTheFirstRun) {
    EnterFirstRun();
    Click("SkipTutorial");
    ASSERT_TRUE(Reaches(SceneName::Title));
    EXPECT_EQ(Data::TutorialPlay(), 1);
    EXPECT_EQ(Data::TutorialSkip(), 2);

    // Puts back another value so that the second skip would be noticed if it wrote the mark again.
    // TutorialPlay is already 1 by now, so this visit is no longer a first run.
    Data::SetTutorialSkip(1);
    *TrainingGameController::TutorialNumber = 3;
    Scene::Load(NameOf(SceneName::Training));
    Click("SkipTutorial");
    ASSERT_TRUE(Reaches(SceneName::Title));
    EXPECT_EQ(Data::TutorialSkip(), 1);
    // The stored number is 1 although this visit began with TutorialNumber at 3.
    EXPECT_EQ(Data::TutorialPlayNumber(), 1);
}

TEST_F(Training, EveryWayOutOfASingleLessonEndsThatModeWithTimeRunning) {
    // Each entry starts in the demonstration of a single lesson and has to end on the title. They
    // run one after another in the same launch, so a flag or a time scale left behind by one would
    // also reach the next.
    const std::vector<std::function<void()>> ways{
        [this] { Click("Pause"), Click("ToTitle"); },
        [this] { Click("TryLesson"), Seconds(1), Back(), Click("ToTitle"); },
        [this] { StartLesson(), Click("Pause"), Click("ToTitle"); },
        // The back key during the fade must not stop the clock.
        [this] { StartLesson(), Drag(AtDepth(2), AtDepth(1), 70), Click("NextLesson"), Frames(2), Back(); },
        [this] {
            Click("Pause");
            Click("Retry");
            // The reference turns false once the old scene's controller is gone, which proves that
            // the retry has reloaded the scene. Without this wait the next click could still meet
            // the old Pause button.
            ASSERT_TRUE(Until([this] { return !controller; }));
            EXPECT_TRUE(*TutorialCheck::OnceTutorial) << "a retry is still that one lesson";
            Click("Pause");
            Click("ToTitle");
        },
    };
    LaunchAsRegular();
    for (std::size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(way);
        EnterSingle(Lesson::Move);
        ways[way]();
        ASSERT_TRUE(Reaches(SceneName::Title));
        EXPECT_FALSE(*TutorialCheck::OnceTutorial);
        // A pause holds the game's time, so an exit that forgot to restore the scale would leave
        // the title frozen as well.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Training, APauseHoldsTheBallAndADialogWaitsForItsButton) {
    LaunchAsRegular();
    EnterSingle(Lesson::Hit);
    // Closed while its first feed is still on the way.
    Click("TryLesson");
    Seconds(1);
    // The first Back opens the pause over the waiting dialog. Resuming from it must not count as
    // the dialog's own button, so no ball may come into play for four seconds.
    Back();
    Click("Resume");
    EXPECT_FALSE(Until([this] { return ball->play; }, 4));

    Click("StartLesson");
    ASSERT_TRUE(Until([this] { return ball->play; }, 1.2));
    Back();
    // Lets the pause take hold before the position is noted; from then on it is compared exactly,
    // without a tolerance.
    Frames();
    const Vec3 held = ball->Position();
    Seconds(1);
    EXPECT_EQ(ball->Position(), held);
    Back();
    Seconds(1);
    EXPECT_NE(ball->Position(), held);
}

TEST_F(Training, InARallyLessonTheOpponentOfTheLevelReturnsTheBallUntilTheTrainingEnds) {
    *TrainingGameController::TutorialNumber = static_cast<int>(Lesson::Hit);
    *TrainingGameController::trainingLevel = 3;
    // rallyTraining is set inside the build step, so the opponent has it before the scene runs its
    // first frames.
    Enter(SceneName::Training, [](Node scene) {
        scenes::BuildTrainingScene(scene);
        scene.GetInChildren<EnemyRacketTraining>()->rallyTraining = true;
    });
    Arrive();
    const auto opponent = Scene::Find<EnemyRacketTraining>();
    // The level chosen above, 3, is used directly as an index into the opponent's table.
    EXPECT_EQ(opponent->AINumber(), opponent->rallyAiNumber.at(3));
    StartLesson();
    ASSERT_TRUE(Until([this] { return ball->play; }));

    // A drive that lands off to one side, as the player's racket would report it.
    const Vec3 from{0, 1, -1.5F};
    const Vec3 drive{0.5F, 1.6F, 3.8F};
    // Stands in for the player's racket: the ball starts on the near side and flies towards
    // positive z. The opponent has to be told through MoveCheck, because no racket does so here.
    ball->GetNode().SetPosition(from);
    ball->noHit = false;
    ball->Hit(drive);
    controller->playerShot = ball->hitIsPlayer1 = true;
    opponent->MoveCheck(drive, from, drive, HitNumber::Drive, false);
    EXPECT_TRUE(Until([this] { return ball->rallyCount == 3; }, 2));

    controller->trainingEnd = true;
    // The running rally may still finish; only after that is the absence of a new feed for three
    // seconds meaningful.
    ASSERT_TRUE(Until([this] { return !ball->play; }));
    EXPECT_FALSE(Until([this] { return ball->play; }, 3));
}

TEST_F(Training, ADescriptionIsWrittenOnlyForALesson) {
    EnterFirstRun();
    const auto description = Scene::Find<DemoPlayText>();
    description->DemoTextCheck(static_cast<int>(Lesson::Serve));
    description->DemoTextCheck(TutorialCheck::LessonCount);
    // Compares with the localized entry instead of a fixed sentence, so a change of wording does
    // not break this test.
    EXPECT_EQ(description->demoText->GetText(), Kitebase::Localization::Localization::GetText("159"));
}

/// Writes down the copies by the images' widths.
struct ImageLedger final : engine::ImageOperations {
    // The count of held images doubles as the id. Ids can therefore repeat after a release, which
    // does no harm because the ledger tells images apart by width only.
    engine::RenderImage AcquireTemporary(int width, int height) override { return {++held, width, height}; }
    void Release(engine::RenderImage) override { --held; }
    void Copy(engine::RenderImage from, engine::RenderImage to) override {
        copies += engine::Format("{0}>{1} ", from.width, to.width);
    }

    int held = 0;
    std::string copies;
};

TEST(Blur, HalvesThePictureAndScalesItUpAgainStepByStep) {
    // Widths halve with integer division, 21 to 10 to 5 to 2, and the way up revisits the same
    // sizes, so 2 goes to 5 and not to 4. An iteration of 1.5 gives two halvings, 0 a plain copy,
    // and 40 stops at width 2.
    const std::vector<std::pair<float, std::string>> cases{
        {0, "21>21 "},
        {1.5F, "21>10 10>5 5>10 10>21 "},
        {40, "21>10 10>5 5>2 2>5 5>10 10>21 "},
    };
    for (const auto& [iteration, copies] : cases) {
        Blur blur;
        blur._iteration = iteration;
        ImageLedger images;
        blur.Apply(images, {0, 21, 64}, {0, 21, 64});
        EXPECT_EQ(images.copies, copies);
        // Every temporary image taken during Apply has to be returned, however many steps there
        // were.
        EXPECT_EQ(images.held, 0);
    }
}

} // namespace
