/*
 * Runs a sibling program to its end with its standard output sent to a file in a temporary folder,
 * then parses that file as JSON. Standard error is not redirected.
 */
#include "playtest/bench/FreshProcess.h"

#include "engine/core/Action.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace playtest {

nlohmann::json AskFreshProcess(std::vector<std::string> words) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(words.front());
    // The pointers lead into the strings of `words`, which must stay unchanged until the spawn; a
    // null ends the list, as `argv` requires.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const support::TemporaryFolder folder;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const engine::Finally release([&actions] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, folder.PathOf("answer").c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);

    pid_t child = 0;
    int status = 0;
    // The raw status is 0 only for a normal exit with code 0, so death by a signal counts as
    // failure too.
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(program + " failed");
    }
    return nlohmann::json::parse(folder.Read("answer"));
}

} // namespace playtest
