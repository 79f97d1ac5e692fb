#include "app/DesktopGame.h"

#include "app/DamageNotice.h"
#include "app/FrameLoop.h"
#include "app/HeldSaveNotice.h"
#include "engine/assets/Assets.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Failure.h"
#include "engine/storage/FileHeld.h"
#include "localserver/UnusableData.h"
#include "scenes/Program.h"
#include "server/Url.h"

#include <csignal>
#include <cstdlib>
#include <exception>

namespace app {
namespace {

namespace Log = engine::Log;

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
    return DesktopGame(std::get<Options>(command)).Play() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const engine::FileHeld& held) {
    // Worded for the player by `Open`: nothing has gone wrong with the game itself.
    LogOutput::TellPlayer(held.what());
    Window::ShowWarning(held.what());
    return EXIT_FAILURE;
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
    const std::string savePath = dataFolder_.PathOf("save.db");
    try {
        save_.emplace(savePath);
    } catch (const engine::FileHeld& held) {
        Log::Info(held.what());
        throw engine::FileHeld(HeldSaveNotice::Text(savePath, device_.Language()));
    }
    audio_ = OpenAudio(clock_);
    const std::string serverUrl = ChooseServer(options.serverUrl);
    http_.emplace(serverUrl);
    assembly_.emplace(Assembly::Platform{clock_, *save_, *audio_, *http_, device_, dataFolder_.Path(), serverUrl});
    // Only now can the boxes read the player's language.
    ReportDataTrouble();
}

void DesktopGame::Launch() {
    engine::Screen::SetSize(window_->PixelSize());
    run_.Launch(scenes::Program());
    window_->Show();
}

bool DesktopGame::Play() {
    Launch();
    std::exception_ptr failure;
    try {
        FrameLoop(run_, *window_, *renderer_).Play();
    } catch (const std::exception& error) {
        // At the error level it stays out of the terminal, where `Main` tells it.
        Log::Error(error.what());
        failure = std::current_exception();
    }
    // Also when drawing fails, what the player has earned is saved.
    run_.Quit();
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

void DesktopGame::ReportDataTrouble() const {
    if (const std::optional<std::string>& aside = save_->DamagedSavePath()) {
        Log::Notice("The save was damaged, so a new game begins. The old file is kept as {0}", *aside);
        Window::ShowWarning(DamageNotice::Save(*aside));
    }
    if (unusableServerFolder_) {
        Window::ShowWarning(DamageNotice::ServerOffline(*unusableServerFolder_));
    }
    if (heldServerFolder_) {
        Window::ShowWarning(DamageNotice::ServerHeld(*heldServerFolder_));
    }
    if (!localServer_) {
        return;
    }
    if (const std::optional<std::string>& aside = localServer_->DamagedDataPath()) {
        Log::Notice("The game's own server had damaged data, so it begins anew. The old file is kept as {0}", *aside);
        Window::ShowWarning(DamageNotice::Server(*aside));
    }
}

std::string DesktopGame::ChooseServer(const std::string& urlOption) {
    std::string url = urlOption.empty() ? Url::ReadSettings().Domain() : urlOption;
    url.erase(url.find_last_not_of('/') + 1);
    if (!url.empty()) {
        return url;
    }
    try {
        localServer_.emplace(
            localserver::LocalServer::Options{.dataFolder = dataFolder_.PathOf("server"), .isPlayersOwn = true},
            clock_);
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
