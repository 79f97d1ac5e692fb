#include "app/DesktopGame.h"

#include "app/FrameLoop.h"
#include "engine/assets/Assets.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Failure.h"
#include "engine/storage/FileHeld.h"
#include "engine/storage/FileReadOnly.h"
#include "engine/ui/Canvas.h"
#include "foundation/dialog/SaveNotice.h"
#include "localserver/UnusableData.h"
#include "scenes/Program.h"
#include "scenes/Texts.h"
#include "server/Url.h"

#include <SDL_events.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <future>
#include <thread>
#include <utility>

namespace app {
namespace {

namespace Log = engine::Log;

/// How long a save may take to open before the window says that the game waits: what no save that nobody holds takes.
constexpr std::chrono::milliseconds QuietOpening{200};

/// Worded for the player, who has read it in the window: nothing has gone wrong with the game itself.
int Refused(const engine::Failure& refusal) {
    LogOutput::TellPlayer(refusal.what());
    return EXIT_FAILURE;
}

std::unique_ptr<engine::AudioDevice> OpenAudio(const engine::Clock& clock) {
    try {
        return std::make_unique<engine::MixerAudioDevice>();
    } catch (const engine::Failure& failure) {
        Log::Notice("No sound device, so the game runs silent ({0})", failure);
        return std::make_unique<engine::SilentAudioDevice>(clock);
    }
}

} // namespace

int DesktopGame::Main(int count, const char* const* arguments) try {
    const std::variant<Options, int> command = ReadCommandLine(count, arguments);
    if (const int* status = std::get_if<int>(&command)) {
        return *status;
    }
    // A closed socket or a file that may not grow is then an error to handle, and not the end of the process.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
    // Before anything that may keep the player waiting, so that a quit never cuts the game short.
    FrameLoop::CatchQuitSignals();
    return DesktopGame(std::get<Options>(command)).Play() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const engine::FileHeld& held) {
    return Refused(held);
} catch (const engine::FileReadOnly& readOnly) {
    return Refused(readOnly);
} catch (const std::exception& error) {
    // Someone who started the game from a menu sees no terminal.
    LogOutput::TellPlayer(error.what());
    Window::ShowFailure(error.what());
    return EXIT_FAILURE;
}

DesktopGame::DesktopGame(const Options& options)
    : dataFolder_(options.dataFolder.empty() ? engine::DataFolder::DefaultPath("quillspar") : options.dataFolder),
      log_(dataFolder_.PathOf("quillspar.log")) {
    Log::Info("{0} {1} on {2}", device_.ProductName(), device_.AppVersion(), device_.OperatingSystem());
    try {
        Open(options);
    } catch (const std::exception& failure) {
        // At the error level it stays out of the terminal, where `Main` tells it.
        Log::Error(failure.what());
        throw;
    }
}

void DesktopGame::Open(const Options& options) {
    engine::Assets::CheckComplete();
    window_.emplace();
    renderer_.emplace();
    audio_ = OpenAudio(clock_);
    OpenSave(dataFolder_.PathOf("save.db"));
    if (leftEarly_) {
        return;
    }
    const std::string serverUrl = ChooseServer(options.serverUrl);
    if (leftEarly_) {
        return;
    }
    http_.emplace(serverUrl);
    if (const std::vector<StartupNotice> notices = DataTrouble(); !notices.empty()) {
        leftEarly_ = !NoticeRun(NoticePlatform(), save_->Load()).Tell(notices);
        if (leftEarly_) {
            return;
        }
    }
    run_.emplace();
    assembly_.emplace(Assembly::Platform{clock_, *save_, *audio_, *http_, device_, dataFolder_.Path(), serverUrl});
}

void DesktopGame::OpenSave(const std::string& path) {
    using Opened = std::unique_ptr<engine::SqlitePrefsStore>;
    std::packaged_task<Opened()> open([path] { return std::make_unique<engine::SqlitePrefsStore>(path); });
    std::future<Opened> opened = open.get_future();
    // A player who leaves meanwhile does not wait for it, nor for the hold.
    std::thread(std::move(open)).detach();
    leftEarly_ = !AwaitOpening(opened, text::WaitingForSave, "the save", nullptr);
    if (leftEarly_) {
        return;
    }
    try {
        save_ = opened.get();
    } catch (const engine::FileHeld& held) {
        Log::Info(held.what());
        Refuse<engine::FileHeld>({text::HeldSave, path}, {});
    } catch (const engine::FileReadOnly& readOnly) {
        Log::Info(readOnly.what());
        engine::PrefsStore::Values values;
        try {
            values = engine::SqlitePrefsStore::ReadOnly(path);
        } catch (const engine::Failure& failure) {
            Log::Info("The save cannot be read either, so the notice speaks the device's language ({0})", failure);
        }
        Refuse<engine::FileReadOnly>({text::ReadOnlySave, path}, std::move(values));
    }
}

template <class Result>
bool DesktopGame::AwaitOpening(const std::future<Result>& opened, scenes::TextKey waiting, std::string_view what,
                               engine::PrefsStore* save) {
    if (opened.wait_for(QuietOpening) == std::future_status::ready) {
        return true;
    }
    Log::Info("Waits for {0}, which another program may hold", what);
    const auto isOpened = [&opened] { return opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    return NoticeRun(NoticePlatform(), save != nullptr ? save->Load() : engine::PrefsStore::Values())
        .WaitUntil(waiting, isOpened);
}

template <class Refusal>
void DesktopGame::Refuse(const StartupNotice& notice, engine::PrefsStore::Values save) {
    NoticeRun notices(NoticePlatform(), std::move(save));
    const std::string text = notice.Text();
    // However the player leaves it, the game cannot start.
    static_cast<void>(notices.Tell({notice}));
    throw Refusal(text);
}

NoticeRun::Platform DesktopGame::NoticePlatform() {
    return {.clock = clock_, .audio = *audio_, .device = device_, .window = *window_, .renderer = *renderer_};
}

void DesktopGame::Launch() {
    engine::Screen::SetSize(window_->PixelSize());
    run_->Launch(scenes::Program());
    window_->Show();
}

bool DesktopGame::Play() {
    if (leftEarly_) {
        Log::Info("Ended in good order, before the game started");
        return true;
    }
    Launch();
    std::exception_ptr failure;
    try {
        FrameLoop(*run_, *window_, *renderer_).Play();
    } catch (const std::exception& error) {
        // At the error level it stays out of the terminal, where `Main` tells it.
        Log::Error(error.what());
        failure = std::current_exception();
    }
    // Also when drawing fails, what the player has earned is saved.
    run_->Quit([this] { ShowSaveHeldAtQuit(); });
    if (failure || engine::Application::IsAborted()) {
        Log::Error("Ended after a failure");
        if (failure) {
            std::rethrow_exception(failure);
        }
        return false;
    }
    Log::Info("Ended in good order");
    return true;
}

void DesktopGame::ShowSaveHeldAtQuit() {
    if (!std::exchange(toldSaveHeldAtQuit_, true)) {
        Log::Info("The quit waits for the save, which another program holds");
        SaveNotice::TellHeldAtQuit();
        engine::ui::UpdateLayout();
    }
    // So that the desktop does not take the game for hung, while no frame plays.
    SDL_PumpEvents();
    renderer_->Draw();
    window_->Present();
}

std::vector<StartupNotice> DesktopGame::DataTrouble() const {
    std::vector<StartupNotice> notices;
    if (const std::optional<std::string>& aside = save_->DamagedSavePath()) {
        Log::Notice("The save was damaged, so a new game begins. The old file is kept as {0}", *aside);
        notices.push_back({text::DamagedSave, *aside});
    }
    if (unusableServerFolder_) {
        notices.push_back({text::ServerOffline, *unusableServerFolder_});
    }
    if (heldServerFolder_) {
        notices.push_back({text::ServerHeld, *heldServerFolder_});
    }
    if (!localServer_) {
        return notices;
    }
    if (const std::optional<std::string>& aside = localServer_->DamagedDataPath()) {
        Log::Notice("The game's own server had damaged data, so it begins anew. The old file is kept as {0}", *aside);
        notices.push_back({text::DamagedServerData, *aside});
    }
    return notices;
}

std::string DesktopGame::ChooseServer(const std::string& urlOption) {
    std::string url = urlOption.empty() ? Url::ReadSettings().Domain() : urlOption;
    url.erase(url.find_last_not_of('/') + 1);
    if (!url.empty()) {
        return url;
    }
    std::stop_source stopWaiting;
    // Its end is awaited on every path: a player who leaves meanwhile cuts its wait short instead.
    std::future<void> started = std::async(std::launch::async, [this, &stopWaiting] {
        localServer_.emplace(localserver::LocalServer::Options{.dataFolder = dataFolder_.PathOf("server"),
                                                               .isPlayersOwn = true,
                                                               .stopWaiting = stopWaiting.get_token()},
                             clock_);
    });
    if (!AwaitOpening(started, text::WaitingForServerData, "the data of the game's own server", save_.get())) {
        leftEarly_ = true;
        stopWaiting.request_stop();
        return {};
    }
    try {
        started.get();
        return localServer_->Url();
    } catch (const engine::Failure& failure) {
        Log::Notice("The game's own server did not start, so the game runs offline ({0})", failure);
        if (const auto* data = dynamic_cast<const localserver::UnusableData*>(&failure)) {
            unusableServerFolder_ = data->Folder();
        } else if (dynamic_cast<const engine::FileHeld*>(&failure) != nullptr) {
            heldServerFolder_ = dataFolder_.PathOf("server");
        }
    }
    return {};
}

} // namespace app
