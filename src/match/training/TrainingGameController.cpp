/*
 * Leads the training from dialog to dialog and keeps the ball coming in between.
 * TutorialDialogDisplay pauses play and shows the dialog with its demonstration, and
 * TutorialDialogCheck resumes play for the lesson itself. After a rally BallServeSet waits, closes
 * the serve gate for a while and sets up the rackets and the ball. TakeBallBack can cancel that at
 * any point of the wait through `takeBackCount`. `TutorialNumber` is static, so a reload of the
 * scene comes back to the same lesson.
 */
#include "match/training/TrainingGameController.h"

#include "foundation/data/Data.h"
#include "foundation/dialog/BackKey.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/scene/SceneChange.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallMove.h"
#include "match/camera/CameraMove.h"
#include "match/opponent/EnemyRacket.h"
#include "match/racket/PlayerRacket.h"
#include "match/training/TutorialCheck.h"
#include "menus/startup/MainManager.h"

using TutorialMenu = TutorialCheck::TutorialMenu;

namespace {

/// The first run's rewards, for each lesson and for the whole tutorial.
constexpr int LessonCoins = 5;
constexpr int ClosingCoins = 20;

constexpr float LessonStartDelay = 0.5F;
constexpr float FeedDelay = 0.5F;

} // namespace

void TrainingGameController::Connect(View sceneView) {
    view = std::move(sceneView);
    player = view.player;
    mainCamera = view.mainCamera;
    PauseDialog = view.PauseDialog;
}

void TrainingGameController::OnCreate() {
    *Training = true;
}

void TrainingGameController::OnStart() {
    MainManager::LogScreen("Training");
    Kitebase::Sound::SoundManager::PlayBgm(SoundName::Bgm::BGM_GameTraining);
    addInterval = 0;
    TutorialDialogDisplay(*TutorialNumber);
    countEnd = true;
    view.tutorialCheck->GetNode().SetActive(true);
    view.tutorialUIParent.SetActive(true);
    GameControllerBase::OnStart();
    // Set once more after the base class's start, so that play is held whatever that start leaves
    // in `pause`.
    pause = true;
}

void TrainingGameController::OnFrame() {
    // With the closing dialog `TutorialNumber` is 7, which equals `LessonCount`, so the back key
    // does nothing there.
    const bool inALesson = *TutorialNumber < TutorialCheck::LessonCount;
    if (BackKey::Pressed() && inALesson && !PauseDialog->IsClosing()) {
        PauseButton().Detach();
    }
}

void TrainingGameController::OnDestroy() {
    // A reload has to keep the flag, or a lesson chosen singly would turn into the whole sequence.
    if (!reloading) {
        *TutorialCheck::OnceTutorial = false;
    }
}

// Lessons

void TrainingGameController::TutorialDialogDisplay(int number) {
    const auto dialogCount = std::ssize(view.tutorialDialogs);
    // Hides the dialog before this one. The upper bound is inclusive: with eight dialogs, number 8
    // still hides the last one, at index 7, before leaving.
    if (number >= 1 && number <= dialogCount) {
        view.tutorialDialogs.at(number - 1).SetActive(false);
    }
    pause = true;
    TakeBallBack();
    if (*TutorialNumber >= dialogCount) {
        Data::SetTutorialPlay(1);
        *TutorialNumber = 0;
        TitleButton();
        return;
    }

    view.tutorialDialog.SetActive(true);
    view.tutorialDialogs.at(number).SetActive(true);
    const bool isClosing = *TutorialNumber == dialogCount - 1;
    if (Data::TutorialPlay() == 0) {
        RecordFirstRun(number, isClosing);
    }
    if (!isClosing) {
        view.tutorialDemoObje.SetActive(true);
        view.tutorialUIParent.SetActive(false);
    }
}

void TrainingGameController::RecordFirstRun(int number, bool isClosing) {
    const bool followsALesson = *TutorialNumber != 0;
    // Progress is one ahead of the dialog's index. Dialog 0 stores 1 and pays nothing, dialog 1
    // stores 2 and pays 5 coins for the lesson just finished, and the closing dialog 7 stores 8
    // and pays 20. Showing a dialog again pays nothing, since its number is already stored.
    TutorialCheck::SendTutorialNumber(number + 1, followsALesson, isClosing ? ClosingCoins : LessonCoins,
                                      view.coinGetNotice, view.coinGetText);
}

void TrainingGameController::TutorialDialogCheck() {
    view.tutorialUIParent.SetActive(true);
    pause = false;
    addInterval = LessonStartDelay;
    StartServeGate();

    DemoCheck();
    // DemoCheck leaves the ball alone in the serve lesson, so it is shown here, before the test
    // that decides on StartSet.
    if (*TutorialCheck::ServeTutorial) {
        view.ball->GetNode().SetActive(true);
    }
    if (view.ball->GetNode().IsActive()) {
        StartSet();
    }
    if (TutorialCheck::Lesson() == TutorialMenu::Cut) {
        UseFirstOpponent();
    }
}

void TrainingGameController::UseFirstOpponent() {
    *EnemyRacket::setNumber = 0;
    view.enemy->aiNumber = 0;
    view.enemy->AISet(0);
    Log::Info("変更");
}

void TrainingGameController::DemoCheck() {
    // The player serves in this lesson, so only the feeder is hidden and the ball keeps its state.
    if (*TutorialCheck::ServeTutorial) {
        view.enemy->GetNode().SetActive(false);
        return;
    }
    const bool needsBall = TutorialCheck::Lesson() != TutorialMenu::Move;
    view.enemy->GetNode().SetActive(needsBall);
    view.ball->GetNode().SetActive(needsBall);
    if (!needsBall) {
        view.ball->GetNode().SetPosition(Vec3(0));
    }
}

// Feeding

void TrainingGameController::StartSet() {
    if (player) {
        player->StartSet();
    }
    if (view.enemy) {
        view.enemy->StartSet();
    }
    if (view.ball) {
        view.ball->StartSet();
    }
}

Routine TrainingGameController::BallServeSet() {
    if (!demo) {
        // Started without waiting for it, so the popup does not delay the feed.
        StartRoutine(view.tutorialCheck->TutorialMiss());
    }
    mainCamera->MoveReset(0);
    if (!*gameEnd) {
        // If the count goes from 3 to 4 during the wait, the ball was taken back meanwhile and
        // this feed ends without touching the gate or the rackets.
        const int takeBacksBefore = takeBackCount;
        co_await engine::Wait(FeedDelay);
        if (takeBackCount != takeBacksBefore) {
            co_return;
        }
        addInterval = intervalTime - serveIntervalTime;
        StartServeGate();
    }
    StartSet();
}

void TrainingGameController::TakeBallBack() {
    ++takeBackCount;
    // A gate still running could otherwise open later and undo the closed state set below.
    serveGate.Stop();
    if (view.ball->GetNode().IsActive()) {
        StartSet();
    }
    serveInterval = true;
    mainCamera->MoveReset(0);
}

// Pausing and leaving

void TrainingGameController::DemoPause(bool paused) {
    // Resuming only lifts the pause and shows the controls; it neither feeds a ball nor opens the
    // serve gate.
    pause = paused;
    if (paused) {
        TakeBallBack();
    }
    view.tutorialUIParent.SetActive(!paused);
}

void TrainingGameController::WatchDemoAgain() {
    DemoPause(true);
    TutorialDialogDisplay(*TutorialNumber);
}

Task<> TrainingGameController::PauseButton() {
    // A lesson's dialog also sets `pause`, but leaves time running.
    if (!pause || Time::Scale() > 0) {
        PauseOn();
    } else {
        co_await PauseOff();
    }
}

void TrainingGameController::ForcedPauseButton() {
    view.ball->doubleTap = 0;
    PauseOn();
}

void TrainingGameController::TutorialEndButton() {
    Data::SetTutorialPlay(1);
    // The finishing number, 9, lies above those of all the dialogs, so their rewards can no longer
    // be paid afterwards.
    TutorialCheck::UpdateTutorialNumber(TutorialCheck::Progress::TutorialFinished);
    TitleButton();
}

void TrainingGameController::TrainingResetButton() {
    PrepareToLeave();
    Retraining();
}

void TrainingGameController::Retraining() {
    Kitebase::Sound::SoundManager::MuteForAd();
    // Set before the scene changes, because OnDestroy reads it.
    reloading = true;
    serveInterval = true;
    SceneChange::FadeCanvasGroup(SceneName::Training);
    SoundMuteRelease();
}
