#pragma once

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Keeps the log for as long as it lives.
class LogRecorder {
public:
    struct Line {
        engine::Log::Level level;
        std::string text;
    };

    LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder();

    /// How many lines hold the fragment.
    int Count(std::string_view fragment) const;
    /// The unexpected exceptions so far, which are then forgotten.
    std::vector<std::string> TakeFaults();

    std::vector<Line> lines;

private:
    engine::Log::Sink previous_;
    std::vector<std::string> faults_;
};

} // namespace support
