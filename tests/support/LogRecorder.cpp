#include "support/LogRecorder.h"

#include <algorithm>
#include <utility>

namespace support {

LogRecorder::LogRecorder() {
    previous_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
        lines.push_back({level, std::string(text)});
        if (level == engine::Log::Level::Fault) {
            faults_.emplace_back(text);
        }
    });
}

LogRecorder::~LogRecorder() {
    engine::Log::SetSink(std::move(previous_));
}

int LogRecorder::Count(std::string_view fragment) const {
    const auto holdsFragment = [fragment](const Line& line) { return line.text.find(fragment) != std::string::npos; };
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), holdsFragment));
}

std::vector<std::string> LogRecorder::TakeFaults() {
    return std::exchange(faults_, {});
}

} // namespace support
