#pragma once

#include "services/analytics/EventFile.h"

#include <fstream>
#include <string>
#include <vector>

namespace support {

/// The service's events so far, each as the JSON fields that follow its time and its service.
inline std::vector<std::string> EventLines(const services::EventFile& file, const std::string& service) {
    const std::string marker = R"("service":")" + service + R"(",)";
    std::vector<std::string> events;
    std::ifstream in(file.Path());
    for (std::string line; std::getline(in, line);) {
        if (const std::size_t at = line.find(marker); at != std::string::npos) {
            line.pop_back();
            events.push_back(line.substr(at + marker.size()));
        }
    }
    return events;
}

} // namespace support
