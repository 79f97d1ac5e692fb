/*
 * Runs the ball model's entrance as a wait followed by a frame-by-frame glide. IntervalStartSet
 * hides the model at its start, waits, then raises the flag without which Move does nothing, and
 * Finish lowers it again. Progress is a share of the controller's serveIntervalTime, so 1 is the
 * end.
 */
#include "match/ball/BallIntervalMove.h"

#include "engine/render/MeshRenderer.h"
#include "match/control/GameControllerBase.h"
#include "match/training/TutorialCheck.h"

namespace {

constexpr Color Unseen{1, 0, 0, 0};
constexpr Color Ghost{1, 0, 0, 0.5F};

} // namespace

BallIntervalMove::BallIntervalMove(View view) : view(std::move(view)) {}

Routine BallIntervalMove::IntervalStartSet() {
    // In training the entrance is played for the serve tutorial alone.
    if (*GameControllerBase::Training && !*TutorialCheck::ServeTutorial) {
        co_return;
    }
    GetNode().SetLocalPosition(view.moveStartPos);
    view.ballMaterial->material.color = Unseen;
    moveTime = 0;
    co_await engine::Wait(gameController->GetAddInterval());
    view.ballMaterial->material.color = Ghost;
    intervalMove = true;
}

void BallIntervalMove::Move() {
    if (!intervalMove) {
        return;
    }
    moveTime += Time::Delta() / gameController->serveIntervalTime;
    GetNode().SetLocalPosition(engine::Lerp(view.moveStartPos, view.moveEndPos, view.moveCurve.Evaluate(moveTime)));
    // Finish sets the end position itself, so the model arrives there whatever the curve yields at
    // 1.
    if (moveTime >= 1) {
        Finish();
    }
}

void BallIntervalMove::Finish() {
    intervalMove = false;
    GetNode().SetLocalPosition(view.moveEndPos);
    view.ballMaterial->material.color = Color::White;
}
