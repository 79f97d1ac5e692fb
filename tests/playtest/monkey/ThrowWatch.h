#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

/// Sees every exception as it is thrown, and every log line written while one is handled, so that a bug is noticed
/// even where the game catches it and carries on.
namespace playtest::ThrowWatch {

/// The bugs since the last call, each with the kind of its exception: those thrown that only a bug can raise (logic
/// errors, empty optionals, bad casts and the like), and those of any kind but `Failure` that were caught and logged.
/// A debugger shows where with `break playtest::ThrowWatch::NoteBug`.
std::vector<std::string> TakeBugs();

/// While it lives, a log line that is written in the handler of an exception other than a `Failure` tells of a bug.
/// A fault of the log only gains the exception's kind, as the log is watched for faults anyway.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

private:
    engine::Log::Sink previous_;
};

} // namespace playtest::ThrowWatch
