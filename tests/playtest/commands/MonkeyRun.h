#pragma once

#include "playtest/Report.h"

#include <cstdint>

namespace playtest {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::int64_t frames = 100'000;
    /// In frames; 0 leaves the renderer out.
    int drawEvery = 0;
    bool verbose = false;
    bool twice = false;
    /// A picture of the last frame, which is that of the fault if there is one.
    std::string screenshot;
    /// One of `SabotageNames`, or empty.
    std::string sabotage;
};

/// The faults that can be planted in the game, each to show that one of the checks notices it.
std::vector<std::string> SabotageNames();

/// Random play until the frames are used up or the first fault is found.
Report PlayMonkey(const MonkeyOptions& options);

} // namespace playtest
