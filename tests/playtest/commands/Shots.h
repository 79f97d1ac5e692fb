#pragma once

#include "playtest/Report.h"

#include <cstdint>

namespace playtest {

struct ShotsOptions {
    std::uint64_t seed = 1;
    int count = 300;
    bool verbose = false;
};

/// The share of each stroke that lands when a practised player times it well, the same for the opponents' shots, and
/// the share of points that a casual player wins low and high on the ladder.
Report PlayShots(const ShotsOptions& options);

} // namespace playtest
