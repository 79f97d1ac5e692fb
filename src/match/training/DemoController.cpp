/*
 * Runs the demonstration of one lesson from activation to closing. Enabling picks the trigger,
 * label and camera by `TutorialNumber`, resets the court, then starts the first feed and the blur
 * side by side. From then on OnFrame starts the racket whenever it finds the serve gate newly
 * opened. Closing hides the panel at once, while the other overlay nodes stay until the blur has
 * cleared and the lesson is paused.
 */
#include "match/training/DemoController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Localization.h"
#include "match/ball/BallMove.h"
#include "match/racket/DemoPlayerRacket.h"
#include "match/training/Blur.h"
#include "match/training/DemoPlayText.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"

#include <array>
#include <optional>

using TutorialMenu = TutorialCheck::TutorialMenu;

namespace {

constexpr std::string_view NextKey = "128";
constexpr std::string_view FinishKey = "101";

struct Demonstration {
    const char* trigger;
    std::string_view nextLabelKey = NextKey;
    std::optional<Vec3> cameraPosition;
};

/// In the order of `TutorialMenu`.
constexpr std::array<Demonstration, 7> Demonstrations{{
    {"DemoRacket_6"},
    {"DemoRacket_1"},
    {"DemoRacket_7"},
    {"DemoRacket_2"},
    {"DemoRacket_5"},
    {"DemoRacket_3", NextKey, Vec3(0, 2, -2.5F)},
    {"DemoRacket_4", FinishKey, Vec3(0, 1.6F, -2.3F)},
}};

constexpr float FullBlur = 4;
constexpr float BlurStep = 0.5F;
constexpr float BlurStepSeconds = 0.03F;

} // namespace

DemoController::DemoController(View view) : view(std::move(view)) {}

void DemoController::OnEnable() {
    ChooseLesson();
    // The ball of a serve waits in front of the player's racket, hidden though that is.
    view.playerRacket->PlaceAt(view.playerRacket->startRacketPosition);
    // Comes after ChooseLesson, because DemoCheck reads the `ServeTutorial` flag that is set
    // there.
    ShowLesson();
    // Sets `demo` ahead of the first feed, so that BallServeSet starts no miss popup.
    SetPlaying(true);
    view.demoUis.SetActive(true);
    // The move lesson has no ball, so FeedNextFrame asks for no feed that would open the gate, and
    // the racket is started here instead.
    if (TutorialCheck::Lesson() == TutorialMenu::Move) {
        view.demoPlayerRacket->StartSet();
    }
    StartRoutine(FeedNextFrame());
    blurring = StartRoutine(BlurIn());
}

void DemoController::ChooseLesson() {
    const Demonstration& demonstration = Demonstrations.at(*TrainingGameController::TutorialNumber);
    view.demoPlayerRacket->SetAnimatorName(demonstration.trigger);
    // A lesson chosen singly has no successor, so its button gets the finishing label whatever the
    // table says.
    const std::string_view labelKey = *TutorialCheck::OnceTutorial ? FinishKey : demonstration.nextLabelKey;
    view.nextTutorialText->SetText(Kitebase::Localization::Localization::GetText(labelKey));
    // Entries without a position leave the camera where it is.
    if (demonstration.cameraPosition) {
        view.demoCamera.SetLocalPosition(*demonstration.cameraPosition);
    }
    if (TutorialCheck::Lesson() == TutorialMenu::Serve) {
        *TutorialCheck::ServeTutorial = true;
    }
}

void DemoController::ShowLesson() {
    view.trainingGameController->DemoCheck();
    view.trainingGameController->TakeBallBack();
    view.demoPlayText->DemoTextWrite(*TrainingGameController::TutorialNumber);
}

void DemoController::SetPlaying(bool playing) {
    view.trainingGameController->demo = playing;
    view.demoPlayText->demoText->GetNode().SetActive(playing);
    view.playerAnimator->SetEnabled(playing);
    for (const Node node : view.playDemoUis) {
        node.SetActive(playing);
    }
    for (const Node node : view.nonPlayDemoUis) {
        node.SetActive(!playing);
    }
}

/// The scene's start pauses the game after it has opened the first demonstration, so this waits for a frame.
Routine DemoController::FeedNextFrame() {
    co_await engine::NextFrame();
    view.trainingGameController->pause = false;
    if (view.ball->GetNode().IsActive()) {
        co_await view.trainingGameController->BallServeSet();
    }
}

/// The strokes are timed from the moment that the serve gate opens, so the racket keeps in step with every feed.
void DemoController::OnFrame() {
    const bool gateIsOpen = !view.trainingGameController->serveInterval;
    if (gateIsOpen && !racketStarted) {
        view.demoPlayerRacket->StartSet();
    }
    // Remembers the gate's state, so an open gate starts the racket once and not in every frame.
    racketStarted = gateIsOpen;
}

void DemoController::NextDemoPlay() {
    view.playerAnimator->SetEnabled(false);
    ShowLesson();
    view.playerAnimator->SetEnabled(true);
    // ShowLesson has just closed the gate through TakeBallBack, so it is opened after that call.
    // Clearing `racketStarted` as well makes the next OnFrame see a fresh opening, though the gate
    // may have been open in the frame before.
    view.trainingGameController->serveInterval = false;
    racketStarted = false;
}

void DemoController::Disable() {
    view.playerRacket->PlaceAt(view.playerRacket->startRacketPosition);
    view.demoUis.SetActive(false);
    // Both blur routines change `_iteration`, so the one still running is stopped first. The fade
    // out then begins from whatever strength was reached.
    blurring.Stop();
    blurring = StartRoutine(BlurOutAndClose());
}

Routine DemoController::BlurIn() {
    view.cameraBlur->_iteration = 1;
    view.cameraBlur->SetEnabled(true);
    // Goes from 1 to 4 in six steps of 0.5, which takes about 0.18 seconds.
    while (view.cameraBlur->_iteration < FullBlur) {
        co_await engine::Wait(BlurStepSeconds);
        view.cameraBlur->_iteration += BlurStep;
    }
}

Routine DemoController::BlurOutAndClose() {
    while (view.cameraBlur->_iteration > 0) {
        co_await engine::Wait(BlurStepSeconds);
        view.cameraBlur->_iteration -= BlurStep;
    }
    view.cameraBlur->SetEnabled(false);
    view.cameraBlur->_iteration = 0;
    SetPlaying(false);
    // Takes the ball back too, which drops a demonstration feed that is still waiting.
    view.trainingGameController->DemoPause(true);
    GetNode().SetActive(false);
}
