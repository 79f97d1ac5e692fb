#pragma once

#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <string_view>

namespace spdlog {
class logger;
}

namespace app {

/// Takes the log for as long as it lives. All of it goes to a file of bounded size, if that can be written; notices and
/// faults also go to the terminal.
class LogOutput {
public:
    explicit LogOutput(const std::string& path);
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;
    ~LogOutput();

    /// One line on the terminal, under the program's name.
    static void TellPlayer(std::string_view text);

private:
    void Write(engine::Log::Level level, std::string_view text);

    std::unique_ptr<spdlog::logger> file_;
    engine::Log::Sink previous_;
    /// Trouble that comes back in every frame is told once.
    std::string lastTold_;
};

} // namespace app
