#pragma once

#include "app/Assembly.h"
#include "app/CommandLine.h"
#include "app/LogOutput.h"
#include "app/NoticeRun.h"
#include "app/Window.h"
#include "engine/Run.h"
#include "engine/audio/AudioDevice.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "engine/time/Clock.h"
#include "localserver/LocalServer.h"
#include "services/device/DesktopDevice.h"

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace app {

/// The game as a player runs it: in a window, on the real clock, with sound, a save file and the network.
class DesktopGame {
public:
    /// The whole program. Whatever stops it is told in one line, and in the exit status; what the player can mend is
    /// told in the window first, and any other failure in a message box where the desktop can show one.
    static int Main(int count, const char* const* arguments);

    /// Throws when something that the game cannot do without is missing.
    explicit DesktopGame(const Options& options);

    /// From launch to quit, unless the player left while the game could not start yet. False when the game had to give
    /// up, and has said why.
    [[nodiscard]] bool Play();

    /// For whoever feeds the frames instead of `Play`, as the benchmark does.
    void Launch();
    engine::Run& GetRun() { return *run_; }
    Window& GetWindow() { return *window_; }
    engine::Renderer& GetRenderer() { return *renderer_; }

private:
    /// All that may fail once the log is open.
    void Open(const Options& options);
    /// On a thread of its own, so that meanwhile the window can say that the game waits for another program that holds
    /// the save. Throws `FileHeld` or `FileReadOnly` once the player has read why the game cannot start.
    void OpenSave(const std::string& path);
    /// Says in the window that the game waits for another program to let go of `what`, where it is not opened within
    /// a quiet while, until it is; in the language of the save, if there is one yet. False where the player left first.
    template <class Result>
    [[nodiscard]] bool AwaitOpening(const std::future<Result>& opened, scenes::TextKey waiting, std::string_view what,
                                    engine::PrefsStore* save);
    /// Tells the player in the window, and then throws the refusal with the notice's text.
    template <class Refusal>
    [[noreturn]] void Refuse(const StartupNotice& notice, engine::PrefsStore::Values save);
    /// Of a save or server data that begins anew, and of a server that could not use its folder.
    std::vector<StartupNotice> DataTrouble() const;
    NoticeRun::Platform NoticePlatform();
    /// The game's own server starts on a thread of its own, and is waited for as the save is.
    std::string ChooseServer(const std::string& urlOption);
    /// Draws, again and again, what the window says while the quit waits for another program that holds the save.
    void ShowSaveHeldAtQuit();

    // In this order, so that each goes before what it uses.
    engine::DataFolder dataFolder_;
    LogOutput log_;
    engine::SystemClock clock_;
    services::DesktopDevice device_;
    // Opened after the log's first line, which says what runs, so that whatever fails here is written below it.
    std::optional<Window> window_;
    std::optional<engine::Renderer> renderer_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<engine::SqlitePrefsStore> save_;
    std::optional<localserver::LocalServer> localServer_;
    /// Where the game's own server could not keep its data, so that the game runs offline.
    std::optional<std::string> unusableServerFolder_;
    /// Where another program held the data of the game's own server for longer than the server waits.
    std::optional<std::string> heldServerFolder_;
    std::optional<engine::CurlHttpClient> http_;
    /// The player closed the window, or a signal came, before the game could start.
    bool leftEarly_ = false;
    bool toldSaveHeldAtQuit_ = false;
    std::optional<Assembly> assembly_;
    /// Made once the notices are read, as there is one run at a time.
    std::optional<engine::Run> run_;
};

} // namespace app
