/*
 * Plays a short run whose scene shows start-up texts in the game's window. The constructor
 * provides the services and launches the scene; `WaitUntil` and `Tell` then hand text to its
 * `StartupNotices` panel, turn the loop once, show the window and play on until their condition
 * holds.
 */
#include "app/NoticeRun.h"

#include "app/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "foundation/dialog/StartupNotices.h"
#include "scenes/Program.h"
#include "services/device/Device.h"

namespace app {

NoticeRun::NoticeRun(const Platform& platform, engine::PrefsStore::Values save)
    : save_(std::move(save)), window_(platform.window), loop_(run_, platform.window, platform.renderer) {
    engine::Provide<engine::Clock>(platform.clock);
    engine::Provide<engine::PrefsStore>(save_);
    engine::Provide<engine::AudioDevice>(platform.audio);
    engine::Provide<services::Device>(platform.device);
    scenes::RegisterResources();
    engine::Screen::SetSize(window_.PixelSize());
    run_.Launch(scenes::NoticeProgram());
}

bool NoticeRun::WaitUntil(scenes::TextKey waiting, const std::function<bool()>& ready) {
    engine::Scene::Find<StartupNotices>()->Wait(StartupNotice{waiting, {}}.Text());
    // The first frame is drawn before the window shows.
    loop_.Turn();
    window_.Show();
    return loop_.PlayUntil(ready);
}

bool NoticeRun::Tell(const std::vector<StartupNotice>& notices) {
    const Ref<StartupNotices> panel = engine::Scene::Find<StartupNotices>();
    for (const StartupNotice& notice : notices) {
        panel->Tell(notice.Text());
    }
    // Nobody could close a notice in an unseen window, so waiting for `IsDone` would never end.
    if (!window_.CanBeSeen()) {
        return true;
    }
    loop_.Turn();
    window_.Show();
    return loop_.PlayUntil([&panel] { return panel->IsDone(); });
}

} // namespace app
