#pragma once

#include "engine/storage/SqlitePrefsStore.h"
#include "localserver/Master.h"
#include "localserver/Refusal.h"

#include <memory>
#include <mutex>
#include <stop_token>

namespace engine {
class Clock;
}

namespace localserver {

class Database;
struct Endpoint;
class IdGenerator;

/// The server without its socket. Any thread may call it; requests are served one at a time, and while another
/// program holds the database, each waits for it on its own.
class Core {
public:
    struct Options {
        std::string databaseFile = ":memory:";
        /// Makes the account ids repeat from run to run, for tests.
        std::optional<std::uint32_t> idSeed;
        /// For the server that the game runs for its player alone. Its damaged database is moved aside for a new one,
        /// and it takes back the account that the player's save holds when its database no longer knows it.
        bool isPlayersOwn = false;
        /// How long the start waits for another program that holds the database, as the save's does.
        std::chrono::milliseconds holdWait = engine::SqlitePrefsStore::HoldWait;
        /// Cuts that wait short, and the start then throws as if it had lasted.
        std::stop_token stopWaiting;
    };

    struct Reply {
        Status status = Status::Ok;
        /// A MessagePack record, or nothing; with an error status, the reason as text.
        std::string body;
    };

    /// The master and the clock must outlive the core. Throws `UnusableData` when the database cannot be used, and
    /// `engine::FileHeld` when another program holds it for longer than the start waits.
    Core(const Options& options, const Master& master, const engine::Clock& clock);
    ~Core();

    /// Where the damaged database went, if there was one.
    const std::optional<std::string>& DamagedDataPath() const { return damagedDataPath_; }

    /// Answers a POST to a path such as "/Android/Main/Login". An error goes into the header of the reply where that
    /// has one, and into the status otherwise. Where another program holds the database for longer than
    /// `Database::RequestWait`, the request is refused as unavailable, and changes nothing.
    Reply Handle(std::string_view path, std::string_view formBody);

private:
    std::unique_ptr<Database> Open(const Options& options);
    /// Nothing where another program holds the database.
    std::optional<Reply> TryHandle(const Endpoint& endpoint, std::string_view formBody);

    const Master& master_;
    const engine::Clock& clock_;
    std::mutex mutex_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<IdGenerator> ids_;
    bool isPlayersOwn_;
    std::optional<std::string> damagedDataPath_;
};

} // namespace localserver
