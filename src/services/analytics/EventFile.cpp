/*
 * Appends each event as one line of JSON, after moving the file aside if the line would take it
 * past the limit.
 */
#include "services/analytics/EventFile.h"

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace services {

void EventFile::Append(std::string_view service, std::string_view kind, const nlohmann::ordered_json& fields) const {
    using Json = nlohmann::ordered_json;
    Json event{
        {"time", engine::DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"service", service}, {"kind", kind}};
    // A field named like one of the first three replaces its value.
    event.update(fields);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    if (!MakeRoom(line.size()) || !(std::ofstream(path_, std::ios::app) << line << std::flush)) {
        engine::Log::Warning("An event could not be written to {0}.", path_);
    }
}

bool EventFile::MakeRoom(std::uintmax_t bytes) const {
    if (bytes > limitBytes_) {
        return false;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // An error, such as no file yet, lets the write go ahead. With a limit of 100 and 90 bytes in
    // the file, a line of 10 still fits and one of 11 moves the file.
    if (error || size + bytes <= limitBytes_) {
        return true;
    }
    std::filesystem::rename(path_, path_ + ".1", error);
    return !error;
}

} // namespace services
