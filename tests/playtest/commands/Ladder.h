#pragma once

#include "playtest/Report.h"

#include <cstdint>
#include <string>

namespace playtest {

struct LadderOptions {
    std::string skill = "person";
    int seeds = 30;
    std::uint64_t firstSeed = 1;
};

/// Whole matches with no continue, one for each seed: how far up the ladder the player gets, and where it loses.
Report ClimbLadder(const LadderOptions& options);

} // namespace playtest
