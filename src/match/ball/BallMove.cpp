/*
 * Fits the shared rally rules to a match or to training, depending on which controller was
 * connected. StartSet places the ball and sets the gates, OnFrame runs the base class's checks in
 * a fixed order, and the end of a rally comes back through RallyEndAction, which hands over to the
 * controller. Connect has to come before OnStart and StartSet, which use the controller unchecked.
 */
#include "match/ball/BallMove.h"

#include "match/ball/Judge.h"
#include "match/control/PlayGameController.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"

namespace {

/// From the net to the waiting ball.
constexpr float ServeDepth = 1.4F;

} // namespace

void BallMove::Connect(Ref<PlayGameController> controller) {
    gameControllerBase = gameController = controller;
}

void BallMove::Connect(Ref<TrainingGameController> controller) {
    gameControllerBase = trainingGameController = controller;
}

void BallMove::OnStart() {
    trainingGame = *GameControllerBase::Training;
    if (trainingGame) {
        trainingGameController->StartSet();
    }
}

void BallMove::StartSet() {
    BallBase::StartSet();
    const bool nearServer = NearSideServes();
    PlaceAtMarker(nearServer, nearServer ? -ServeDepth : ServeDepth);
    // A training feed has no serve to wait for, so its gate is open and its first table contact is
    // already judged. With a serve, both start false.
    serveBoundCheck = gameControllerBase->serve = !BeginsWithServe();
    if (trainingGameController) {
        trainingGameController->ballServe = false;
    }
}

void BallMove::OnFrame() {
    if (rallyEnd) {
        return;
    }
    const bool waiting = BeginsWithServe() && !gameControllerBase->serve && !serveThrow;
    BallPosUpdateSet(waiting, NearSideServes());
    // A check that reports an ended rally stops the frame, so no later step works on a finished
    // one.
    if (ZeroBoundCheck()) {
        return;
    }
    NetOverCheck();
    if (BallFallCheck()) {
        return;
    }
    if (!play && !serveThrow && !gameControllerBase->serveInterval && NearSideServes()) {
        ServeToss();
    }
}

bool BallMove::BeginsWithServe() const {
    return gameController || *TutorialCheck::ServeTutorial;
}

bool BallMove::NearSideServes() const {
    return gameController ? gameController->serverIsPlayer() : *TutorialCheck::ServeTutorial;
}

void BallMove::LandingAction() {
    if (gameController) {
        // Each valid landing turns the point over to the other side.
        gameController->pointIsPlayer = !gameController->pointIsPlayer;
    }
}

void BallMove::RallyEndAction(Ending ending) {
    if (gameController) {
        gameController->RallyEnd(ending == Ending::Let, Bind(this, &BallMove::ShowCall, ending)).Detach();
    } else {
        StartRoutine(trainingGameController->BallServeSet());
    }
}

void BallMove::ShowCall(Ending ending) {
    using Call = Judge::BallJugle;
    // This stays the call for whatever matches no case below, such as a fall after a valid
    // landing. A fall with noHit still set is a shot that never landed, hence out.
    Call call = Call::TwoBounds;
    if (ending == Ending::Let) {
        call = Call::Let;
    } else if (ending == Ending::Fall && noHit) {
        call = Call::Out;
    } else if (ending == Ending::InvalidLanding && netTouch) {
        call = Call::Net;
    }
    judge->GetNode().SetActive(true);
    judge->JudgeAnim(call);
}
