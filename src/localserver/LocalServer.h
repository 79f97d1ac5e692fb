#pragma once

// A small stand-in for the game server. It answers over HTTP, from threads of its own, for as long as it lives.
//
//     localserver::LocalServer server({.dataFolder = folder}, clock);
//     Url::Register({.production = server.Url()});

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace engine {
class Clock;
}

namespace localserver {

class LocalServer {
public:
    /// How long a client has to send its whole request. A client that stays silent for a second is let go sooner.
    static constexpr std::chrono::seconds RequestDeadline{5};

    struct Options {
        /// Holds the database, for one server at a time. If it is missing, it is made for its owner alone.
        std::string dataFolder;
        /// Empty for the master file that ships with the game.
        std::string masterFile;
        std::string host = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// For the server that the game runs for its player alone: its damaged data is moved aside and begun afresh,
        /// and it takes back the account that the save holds when its data no longer knows it.
        bool isPlayersOwn = false;
        /// Cuts short the wait for another program that holds the database, which then throws `engine::FileHeld`.
        std::stop_token stopWaiting;
    };

    /// Accepts requests once it returns. Throws `UnusableData` when the data folder or its database cannot be used,
    /// `engine::FileHeld` when another program holds the database for longer than a save is waited for, and
    /// `engine::Failure` when the master file or the port cannot be used, or when the limit of open files leaves room
    /// for too few connections. The clock must outlive the server.
    LocalServer(const Options& options, const engine::Clock& clock);
    /// Finishes the requests under way.
    ~LocalServer();

    /// The base address.
    std::string Url() const;
    /// Where the damaged database went, if there was one.
    const std::optional<std::string>& DamagedDataPath() const;
    /// One line for whoever starts it when its limit of open files holds it to fewer connections than it could hold:
    /// how many it holds, and the limit to raise.
    std::optional<std::string> RoomNotice() const;

private:
    class Running;

    std::unique_ptr<Running> running_;
};

} // namespace localserver
