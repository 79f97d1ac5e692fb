/*
 * Watches play in each frame, counts what the present lesson asks for and moves the training on.
 * OnFrame sends the lesson to CheckMove, CheckShot or CheckCut, which show praise and call
 * ReachGoal. Reaching the goal only marks the button; the change of lesson waits for
 * TutorialNextSkip, whose flag OnFrame turns into NextTutorial. The static methods keep the stored
 * progress number, which also guards the rewards. `addCheck` links the counting to TutorialMiss,
 * which the controller starts at each new feed outside a demonstration.
 */
#include "match/training/TutorialCheck.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/localization/Localization.h"
#include "match/ball/BallMove.h"
#include "match/opponent/EnemyRacketTraining.h"
#include "match/racket/PlayerRacket.h"
#include "match/training/TrainingGameController.h"
#include "menus/startup/MainManager.h"

#include <array>

namespace {

constexpr int ShotsToClear = 3;
constexpr float MoveSecondsToPraise = 1;
constexpr float MoveSecondsToClear = 3;
constexpr float PopupSeconds = 0.8F;
constexpr float NextLessonDelay = 1;

/// The opponent row that feeds the stop lesson.
constexpr int StopLessonFeeder = 6;
/// `Data::TutorialSkip` of a player who left from inside the training.
constexpr int SkippedInTraining = 2;
constexpr std::string_view CoinNoticeKey = "160";

bool IsNonZero(Vec3 vector) {
    // Compares the squared length, so vectors shorter than 0.00001 count as zero and tiny jitter
    // is ignored.
    return glm::dot(vector, vector) >= 1e-10F;
}

} // namespace

TutorialCheck::TutorialCheck(View view) : view(std::move(view)) {}

// A new player's progress

void TutorialCheck::UpdateTutorialNumber(int number) {
    // Progress only rises here: with 9 stored, a later 4 is neither written nor reported.
    if (number > Data::TutorialPlayNumber()) {
        StoreProgress(number);
        MainManager::UpdateUserData();
    }
}

void TutorialCheck::SendTutorialNumber(int tutorialNumber, bool coinAdd, int addNumber, Node activeObje,
                                       Ref<ui::Text> getText) {
    // This test is what limits a reward to one payment. With 3 stored, another 3 returns here,
    // while a 4 goes on to pay and is then stored.
    if (tutorialNumber != -1 && tutorialNumber <= Data::TutorialPlayNumber()) {
        return;
    }
    if (coinAdd) {
        TutorialCoinAdd(addNumber, activeObje, getText);
    }
    StoreProgress(tutorialNumber);
    Log::Info(std::to_string(tutorialNumber));
    MainManager::UpdateUserData();
}

void TutorialCheck::StoreProgress(int number) {
    Data::SetTutorialPlayNumber(number);
    // Written out at once, so that the number does not wait for a later flush.
    engine::Prefs::Flush();
}

void TutorialCheck::TutorialCoinAdd(int addNumber, Node activeObje, Ref<ui::Text> getText) {
    Data::GetCoin(addNumber, Velloran::Api::Shared::History::GetCoinType::Tutorial);
    if (activeObje) {
        activeObje.SetActive(true);
    }
    if (getText) {
        getText->SetText(engine::Format(Kitebase::Localization::Localization::GetText(CoinNoticeKey), addNumber));
    }
}

// Checking a lesson

TutorialCheck::TutorialMenu TutorialCheck::Lesson() {
    // The closing dialog's number, 7, gives a value outside the named lessons. CheckLesson has no
    // case for it and so does nothing.
    return static_cast<TutorialMenu>(*TrainingGameController::TutorialNumber);
}

void TutorialCheck::OnCreate() {
    // The whole sequence can begin at any lesson too, when it is restarted from the pause menu.
    TutorialSet();
}

void TutorialCheck::TutorialSet() {
    *ServeTutorial = Lesson() == TutorialMenu::Serve;
    if (Lesson() == TutorialMenu::Stop) {
        view.enemy->FeedFrom(StopLessonFeeder);
        view.enemy->hitPower = view.shortFeed;
    }
}

void TutorialCheck::OnFrame() {
    if (view.trainingGameController->pause) {
        return;
    }
    // Shots played during a demonstration do not count, but a request to skip is still followed.
    if (!view.trainingGameController->IsDemonstrating()) {
        CheckLesson();
    }
    if (skip) {
        // NextTutorial sets `pause` before it waits, so OnFrame returns early during the wait and
        // does not start it again.
        StartRoutine(NextTutorial());
    }
}

void TutorialCheck::CheckLesson() {
    switch (Lesson()) {
    case TutorialMenu::Move:
        CheckMove();
        break;
    case TutorialMenu::Hit:
        CheckShot(true, shotCount, shotCountAdd);
        break;
    case TutorialMenu::Smash:
        CheckShot(view.player->GetHitNumber() == HitNumber::Smash, smashCount, smashCountAdd);
        break;
    case TutorialMenu::Curve:
        CheckShot(view.ball->curvePower != 0, spinCount, spinCountAdd);
        break;
    case TutorialMenu::Cut:
        CheckCut();
        break;
    case TutorialMenu::Stop:
        CheckShot(view.player->GetHitNumber() == HitNumber::Stop, stopCount, stopCountAdd);
        break;
    case TutorialMenu::Serve:
        CheckShot(true, serveCount, serveCountAdd);
        break;
    }
}

void TutorialCheck::CheckMove() {
    const Vec3 position = view.player->GetNode().Position();
    // Time is added only in frames in which the racket has moved under a held pointer; holding it
    // still adds nothing.
    if (engine::Input::PointerHeld() && IsNonZero(position - oldPosition)) {
        moveTime += Time::Delta();
        oldPosition = position;
    }
    // Praise comes at 1 second and again at 3, when the goal is reached. `moveCheck` and
    // `overClearCheck` keep each from repeating in later frames.
    if (moveTime >= MoveSecondsToClear && !overClearCheck) {
        ReachGoal();
        StartRoutine(CountAddCheck());
    } else if (moveTime >= MoveSecondsToPraise && !std::exchange(moveCheck, true)) {
        StartRoutine(CountAddCheck());
    }
}

// Counts a shot once, however many frames it is in flight. `countAdd` is set when the shot counts
// and released when `playerShot` falls, which readies the counter for the next one.
bool TutorialCheck::CheckShot(bool qualifies, int& count, bool& countAdd) {
    if (!view.trainingGameController->playerShot) {
        if (std::exchange(countAdd, false)) {
            addCheck = false;
        }
        // Tested only between shots: the third good shot raises the count to 3 while in flight,
        // and the goal is reached once that shot is over.
        if (count >= ShotsToClear && !overClearCheck) {
            ReachGoal();
        }
        return false;
    }
    const bool hasLanded = !view.ball->noHit;
    // A shot that does not qualify yet is tested again in the next frame, so it can still count
    // later in its flight.
    if (countAdd || !hasLanded || !qualifies) {
        return false;
    }
    ++count;
    countAdd = true;
    addCheck = true;
    StartRoutine(CountAddCheck());
    return true;
}

void TutorialCheck::CheckCut() {
    // The kick is spent at the landing, so it has to be noticed while the ball is still in the air.
    cutPowerCheck = cutPowerCheck || IsNonZero(view.ball->boundCutPower);
    // The remembered kick is given up only when a shot has been counted.
    if (CheckShot(cutPowerCheck, cutCount, cutCountAdd)) {
        cutPowerCheck = false;
    }
}

float TutorialCheck::GoalFraction() const {
    if (Lesson() == TutorialMenu::Move) {
        return engine::Clamp01(moveTime / MoveSecondsToClear);
    }
    // Indexed by `TutorialNumber`. The first 0 stands for the move lesson, handled above, and the
    // last for the closing dialog, which has no goal.
    const std::array counts{0, shotCount, smashCount, spinCount, cutCount, stopCount, serveCount, 0};
    // Two good shots of three give about 0.67, and a fourth stays at 1. The cast keeps the
    // division from being done in whole numbers.
    return engine::Clamp01(static_cast<float>(counts.at(*TrainingGameController::TutorialNumber)) / ShotsToClear);
}

void TutorialCheck::ReachGoal() {
    overClearCheck = true;
    view.nextTutorialButton->SetColor(view.nextTutorialOrangeColor);
}

// Popups

Routine TutorialCheck::CountAddCheck() {
    // The button appears with the first praise, so the player may move on before the goal is
    // reached.
    view.nextTutorialButton->GetNode().SetActive(true);
    co_await ShowPopup(view.addCheckUIs);
}

Routine TutorialCheck::TutorialMiss() {
    // Reading the flag also clears it, so one counted shot holds back the miss popup for one feed
    // only.
    if (!std::exchange(addCheck, false)) {
        co_await ShowPopup(view.missCheckUIs);
    }
}

Routine TutorialCheck::ShowPopup(std::vector<Node> popups) {
    // The list needs at least one popup, since `at` throws on an empty one.
    const Node popup = popups.at(engine::Random::Range(0, static_cast<int>(popups.size())));
    popup.SetActive(true);
    co_await engine::Wait(PopupSeconds);
    popup.SetActive(false);
}

// Moving on

void TutorialCheck::TutorialNextSkip() {
    skip = true;
}

Routine TutorialCheck::NextTutorial() {
    // A lesson chosen singly ends at the title and leaves `TutorialNumber` as it is.
    if (*OnceTutorial) {
        skip = false;
        *OnceTutorial = false;
        *OnceTutorialEnd = true;
        view.trainingGameController->TitleButton();
        co_return;
    }

    // The shot counters need no reset, as each lesson has its own.
    overClearCheck = addCheck = false;
    view.nextTutorialButton->GetNode().SetActive(false);
    view.nextTutorialButton->SetColor(view.nextTutorialDefaultColor);
    ++*TrainingGameController::TutorialNumber;
    // Comes after the increment, because it sets up whichever lesson Lesson() now returns.
    TutorialSet();
    view.trainingGameController->pause = true;
    view.trainingGameController->serveInterval = true;
    co_await engine::Wait(skip ? 0 : NextLessonDelay);
    view.trainingGameController->TutorialDialogDisplay(*TrainingGameController::TutorialNumber);
    skip = false;
}

void TutorialCheck::ClickTutorialAllSkip() {
    // Read before the flag is set below, so only a player who had not yet finished the tutorial is
    // recorded as having skipped it.
    if (Data::TutorialPlay() == 0) {
        Data::SetTutorialSkip(SkippedInTraining);
    }
    Data::SetTutorialPlay(1);
    view.trainingGameController->TitleButton();
}
