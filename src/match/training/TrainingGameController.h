#pragma once

#include "match/control/GameControllerBase.h"

#include <vector>

class BallMove;
class EnemyRacket;
class TutorialCheck;

/// Runs the training: it shows each lesson's dialog, starts the lesson and feeds the ball again after every rally.
class TrainingGameController final : public GameControllerBase {
public:
    struct View {
        Ref<PlayerRacket> player;
        /// The feeder.
        Ref<EnemyRacket> enemy;
        Ref<BallMove> ball;
        Ref<CameraMove> mainCamera;
        Ref<TutorialCheck> tutorialCheck;
        Ref<DialogOpenClose> PauseDialog;
        /// The frame of the lessons' dialogs.
        Node tutorialDialog;
        /// One for each lesson, and then the closing one.
        std::vector<Node> tutorialDialogs;
        Node tutorialDemoObje;
        /// The controls of a running lesson.
        Node tutorialUIParent;
        Node coinGetNotice;
        Ref<ui::Text> coinGetText;
    };

    /// The ball and the rackets refer to the controller, so it is made first and connected afterwards.
    void Connect(View sceneView);

    float IntervalTime() const { return intervalTime; }
    bool IsDemonstrating() const { return view.tutorialDemoObje.IsActive(); }

    /// Shows a lesson's dialog and its demonstration; past the last dialog, leaves for the title.
    void TutorialDialogDisplay(int number);
    /// Starts the lesson.
    void TutorialDialogCheck();
    /// Sets up the rackets and the ball for the next feed.
    void StartSet();
    /// Feeds again after a short wait.
    Routine BallServeSet();
    /// Ends the rally without a word, calls off the feed that is on its way and leaves the serve gate closed.
    void TakeBallBack();

    /// Shows or hides the feeder and the ball, as the lesson needs.
    void DemoCheck();
    void DemoPause(bool paused);
    /// Breaks off the lesson for its demonstration. The shots that have been counted are kept.
    void WatchDemoAgain();

    Task<> PauseButton();
    void ForcedPauseButton();
    void TutorialEndButton();
    /// Loads the scene again, from the pause menu and from running play.
    void TrainingResetButton();
    void Retraining();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// The present lesson, a `TutorialCheck::TutorialMenu`; one more than the last is the closing dialog.
    inline static RunLocal<int> TutorialNumber;
    /// Chooses the opponent of a rally lesson.
    inline static RunLocal<int> trainingLevel;

    /// The feeder has played its ball.
    bool ballServe = false;
    /// While this is set, a new feed shows no miss popup.
    bool demo = false;
    /// The rackets stop for good.
    bool trainingEnd = false;
    /// The scene has been set up.
    bool countEnd = false;

private:
    void RecordFirstRun(int number, bool isClosing);
    void UseFirstOpponent();

    View view;
    /// The serve gate after a new feed.
    float intervalTime = 0.8F;
    /// How often the ball has been taken back. A feed that was asked for before the last time is dropped.
    int takeBackCount = 0;
    /// The scene is being loaded again for the same lesson.
    bool reloading = false;
};
