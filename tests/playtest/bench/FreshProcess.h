#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace playtest {

/// Runs a program from the folder of this one to its end, and gives the JSON object that it printed. The first word is
/// the program's name. Throws if it fails.
nlohmann::json AskFreshProcess(std::vector<std::string> words);

} // namespace playtest
