#pragma once

#include "playtest/Report.h"

#include <cstdint>
#include <string>

namespace playtest {

struct ShotsOptions {
    std::uint64_t seed = 1;
    int count = 300;
    bool verbose = false;
    /// Who makes the strokes and plays the points; unless it is named, a practised player makes the strokes and a
    /// casual one plays the points.
    std::string skill;
};

/// The share of each stroke that lands, of those that came out as meant and of every ball that it was meant for, the
/// same for the opponents' shots, and the share of points won low and high on the ladder and against each style.
Report PlayShots(const ShotsOptions& options);

} // namespace playtest
