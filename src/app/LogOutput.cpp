/*
 * Sends the engine's log to a rotating file, and its more serious lines to the terminal as well.
 * The constructor installs a sink that captures this object and keeps the one it replaced, and the
 * destructor puts that one back. Two such objects therefore have to end in the reverse order of
 * their making.
 */
#include "app/LogOutput.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <iostream>

namespace app {
namespace {

using engine::Log::Level;

// 1 << 20 is 1,048,576 bytes, so the current file and one older file together stay near 2 MiB.
constexpr std::size_t FileBytes = 1 << 20;
constexpr std::size_t OlderFiles = 1;

spdlog::level::level_enum FileLevel(Level level) {
    switch (level) {
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
    case Level::Notice:
        return spdlog::level::warn;
    case Level::Error:
        return spdlog::level::err;
    case Level::Fault:
        break;
    }
    return spdlog::level::critical;
}

} // namespace

LogOutput::LogOutput(const std::string& path) : file_(std::make_unique<spdlog::logger>("game")) {
    try {
        // When this throws, the logger is left without a sink: its lines go nowhere, but `Write`
        // still tells the terminal.
        file_->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, FileBytes, OlderFiles));
    } catch (const spdlog::spdlog_ex& error) {
        TellPlayer(engine::Format("Playing without a log: {0}", error));
    }
    file_->set_pattern("%Y-%m-%d %T.%e %l: %v");
    file_->flush_on(spdlog::level::info);
    // On a full disk the failed save is worth a line on the terminal, and each lost line of the log is not.
    file_->set_error_handler([](const std::string&) {});
    previous_ = engine::Log::SetSink([this](Level level, std::string_view text) { Write(level, text); });
}

LogOutput::~LogOutput() {
    engine::Log::SetSink(std::move(previous_));
}

void LogOutput::TellPlayer(std::string_view text) {
    std::cerr << engine::Format("quillspar: {0}\n", text);
}

void LogOutput::Write(Level level, std::string_view text) {
    file_->log(FileLevel(level), spdlog::string_view_t(text));
    // Only the last told line is compared, so A, A, B, A comes out as A, B, A. The order of the
    // `Level` enumerators matters here.
    if (level >= Level::Notice && text != lastTold_) {
        lastTold_ = text;
        TellPlayer(text);
    }
}

} // namespace app
