/*
 * Runs a full-screen test ad from `Present`, which puts it in front, to `Close`, with `OnFrame`
 * watching the back key and the countdown between them. `SetCountdown` comes before `Present`,
 * which shows the first number.
 */
#include "services/ads/TestAdScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"

#include <algorithm>

namespace services {

void TestAdScreen::SetCountdown(float seconds, ShowSeconds show) {
    secondsLeft_ = seconds;
    showSeconds_ = std::move(show);
}

void TestAdScreen::Present(engine::Action watched, engine::Action closed) {
    watched_ = std::move(watched);
    closed_ = std::move(closed);
    engine::Scene::SetExclusive(GetNode());
    engine::Invoke(showSeconds_, secondsLeft_);
}

void TestAdScreen::Close() {
    // The exchange lets only the first call through, so `closed_` is posted once.
    if (!std::exchange(isClosed_, true)) {
        GetNode().Destroy();
        engine::Post(closed_);
    }
}

void TestAdScreen::OnFrame() {
    if (engine::Input::TakeBackPress()) {
        Close();
    }
    // Closing in this same frame stops the countdown, so it earns no reward.
    if (!isClosed_ && secondsLeft_ > 0) {
        CountDown();
    }
}

void TestAdScreen::CountDown() {
    secondsLeft_ = std::max(secondsLeft_ - engine::Time::UnscaledDelta(), 0.0F);
    engine::Invoke(showSeconds_, secondsLeft_);
    // Clamping makes the exact comparison with zero work, and `OnFrame` does not count down again
    // from zero.
    if (secondsLeft_ == 0) {
        engine::Post(watched_);
    }
}

} // namespace services
