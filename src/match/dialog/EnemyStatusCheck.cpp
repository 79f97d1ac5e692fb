/*
 * Shows a prompt three seconds after `StatusWrite`, and on `EndAction` removes the overlay, sets
 * the clock running and runs the stored action.
 */
#include "match/dialog/EnemyStatusCheck.h"

namespace {

constexpr float PromptDelay = 3;

} // namespace

EnemyStatusCheck::EnemyStatusCheck(View view) : view(view) {}

void EnemyStatusCheck::StatusWrite(int /*aiNumber*/, Action endAction) {
    action = std::move(endAction);
    // A repeated call starts the three seconds anew, and the earlier countdown can't show the
    // prompt too soon.
    prompt.Stop();
    prompt = StartRoutine(ShowPromptLater());
}

Routine EnemyStatusCheck::ShowPromptLater() {
    co_await engine::Wait(PromptDelay);
    view.tapUi.SetActive(true);
}

void EnemyStatusCheck::EndAction() {
    prompt.Stop();
    Time::SetScale(1);
    GetNode().SetActive(false);
    engine::Invoke(action);
    view.tapUi.SetActive(false);
}
