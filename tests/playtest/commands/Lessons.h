#pragma once

#include "playtest/Report.h"

#include <cstdint>
#include <string>

namespace playtest {

struct LessonsOptions {
    std::uint64_t seed = 1;
    bool verbose = false;
    /// A casual player's, unless this names another.
    std::string skill;
};

/// A player's first run: from the tutorial offer, through every lesson to its orange button, back to the title.
Report PlayLessons(const LessonsOptions& options);

} // namespace playtest
