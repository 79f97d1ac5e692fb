#pragma once

#include "playtest/Report.h"

#include <cstdint>

namespace playtest {

struct MatchOptions {
    std::uint64_t seed = 1;
    bool twice = false;
    std::string screenshots;
};

/// A casual player's match, from the start dialog to the result.
Report PlayMatch(const MatchOptions& options);

} // namespace playtest
