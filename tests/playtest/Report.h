#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace playtest {

/// What a command found.
struct Report {
    void Require(bool holds, std::string otherwise) {
        if (!holds) {
            faults.push_back(std::move(otherwise));
        }
    }

    /// Adds another report's faults to these.
    void TakeFaults(const Report& other) { faults.insert(faults.end(), other.faults.begin(), other.faults.end()); }

    nlohmann::ordered_json figures;
    /// Any of these fails the command.
    std::vector<std::string> faults;
};

} // namespace playtest
