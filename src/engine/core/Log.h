#pragma once

// The log. With more than one argument, the first is a format as for `Format`; alone it is written as it is.
// Lines go nowhere until the program, or a test, sets a sink. Main thread only.

#include "engine/core/Format.h"

#include <array>
#include <exception>
#include <functional>
#include <span>
#include <string_view>

namespace engine::Log {

enum class Level {
    Info,
    Warning,
    Error,
    /// Trouble that the player, and not only a developer, should hear of: no sound, a save that failed.
    Notice,
    /// An exception that nobody expected: a bug.
    Fault,
};

using Sink = std::function<void(Level, std::string_view)>;

/// Returns the sink that it replaces.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view text);

/// Formats into a buffer that each thread keeps, so that a line written during a rally takes nothing from the heap.
void WriteList(Level level, std::string_view format, std::span<const FormatArgument> arguments);

template <class First, class... Rest>
void Write(Level level, std::string_view format, const First& first, const Rest&... rest) {
    const std::array<FormatArgument, 1 + sizeof...(Rest)> list{FormatArgument(first), FormatArgument(rest)...};
    WriteList(level, format, list);
}

template <class... Arguments>
void Info(std::string_view text, const Arguments&... arguments) {
    Write(Level::Info, text, arguments...);
}

template <class... Arguments>
void Warning(std::string_view text, const Arguments&... arguments) {
    Write(Level::Warning, text, arguments...);
}

template <class... Arguments>
void Error(std::string_view text, const Arguments&... arguments) {
    Write(Level::Error, text, arguments...);
}

template <class... Arguments>
void Notice(std::string_view text, const Arguments&... arguments) {
    Write(Level::Notice, text, arguments...);
}

/// Logs an exception that nobody caught: a `Failure` as an error, anything else as a fault. A broken asset also
/// aborts the application.
void Unhandled(const std::exception_ptr& error);

/// Runs a callback of game code. An exception that leaves it is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Unhandled(std::current_exception());
    }
}

} // namespace engine::Log
