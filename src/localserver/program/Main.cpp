// quillspar-server: the local game server on its own, until it is interrupted.

#include "engine/time/Clock.h"
#include "localserver/LocalServer.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace {

/// Each connection takes a descriptor, and the usual soft limit of 1,024 is hardly more than the connections that the
/// server holds at once.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void Serve(const localserver::LocalServer::Options& options) {
    // Blocked before the server's threads start, so that these signals come to this thread alone.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const engine::SystemClock clock;
    const localserver::LocalServer server(options, clock);
    if (const auto notice = server.RoomNotice()) {
        std::cout << *notice << '\n';
    }
    std::cout << "Listening on " << server.Url() << '\n' << std::flush;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    localserver::LocalServer::Options options;
    CLI::App command("A game server for Quillspar. Point the game at it with --server URL.", "quillspar-server");
    command.add_option("--port", options.port, "The port to listen on; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, 65'535));
    command.add_option("--data-dir", options.dataFolder, "The folder for the accounts and their data")->required();
    command.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    command.add_option("--master", options.masterFile, "A master file to use in place of the game's own");
    CLI11_PARSE(command, argc, argv);

    RaiseDescriptorLimit();
    Serve(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quillspar-server: " << error.what() << '\n';
    return 1;
}
