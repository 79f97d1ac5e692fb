#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace services {

/// One JSON line for each event that would have left a phone. A file that is full takes the place of the one before
/// it, whose name ends in ".1", so the two never hold more than twice the limit.
class EventFile {
public:
    static constexpr std::uintmax_t DefaultLimitBytes = std::uintmax_t{256} * 1024;

    explicit EventFile(std::string path, std::uintmax_t limitBytes = DefaultLimitBytes)
        : path_(std::move(path)), limitBytes_(limitBytes) {}

    /// Writes the time, the service, the kind of event and then the fields. A line that cannot be written is lost,
    /// with a warning in the log.
    void Append(std::string_view service, std::string_view kind, const nlohmann::ordered_json& fields) const;

    const std::string& Path() const { return path_; }

private:
    bool MakeRoom(std::uintmax_t bytes) const;

    std::string path_;
    std::uintmax_t limitBytes_;
};

} // namespace services
