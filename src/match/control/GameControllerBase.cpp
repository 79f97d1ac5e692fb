/*
 * Holds play back by two separate means: the `pause` flag with the time scale, and the serve gate,
 * a flag that a timed routine clears. Pausing sets flag and scale together, and resuming waits for
 * the menu to go before it undoes them. Leaving overrides both, since the fade needs a running
 * clock while nobody may serve.
 */
#include "match/control/GameControllerBase.h"

#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/scene/SceneChange.h"
#include "foundation/sound/SoundManager.h"

using Kitebase::Sound::SoundManager;

namespace {

/// Low enough for the ball to be heard.
constexpr float PlayMusicVolume = 0.2F;

} // namespace

// `gameEnd` is static and the time scale global, so both may still hold what the last match left.
void GameControllerBase::OnStart() {
    SoundManager::Volume::SetBgm(PlayMusicVolume);
    pause = false;
    *gameEnd = false;
    Time::SetScale(1);
}

Routine GameControllerBase::ServeInterval(float seconds) {
    co_await engine::Wait(seconds);
    serveInterval = false;
}

void GameControllerBase::StartServeGate() {
    // In the match, `addInterval` is 3.5 after a point, so the gate opens after 0.5 + 3.5 = 4
    // seconds; after a let it is 0 and the gate opens after 0.5.
    serveGate = StartRoutine(ServeInterval(serveIntervalTime + addInterval));
}

void GameControllerBase::PauseOn() {
    // A pause during the fade would hand a stopped clock to the next scene.
    if (leaving) {
        return;
    }
    pause = true;
    Time::SetScale(0);
    PauseDialog->Open();
}

Task<> GameControllerBase::PauseOff() {
    PauseDialog->Close();
    co_await engine::WaitUntil([this] { return !PauseDialog->GetNode().IsActive(); });
    pause = false;
    Time::SetScale(1);
}

void GameControllerBase::SoundMuteRelease() {
    SoundManager::RestoreMutes();
}

void GameControllerBase::PrepareToLeave() {
    leaving = true;
    pause = false;
    Time::SetScale(1);
    serveInterval = true;
}

void GameControllerBase::TitleButton() {
    PrepareToLeave();
    SceneChange::FadeCanvasGroup(SceneName::Title);
}

void GameControllerBase::TouchIsGrip() {
    *RacketTouchGrip = !*RacketTouchGrip;
}
