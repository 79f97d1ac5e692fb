#pragma once

#include "playtest/Report.h"

#include <cstdint>

namespace playtest {

struct BenchOptions {
    std::uint64_t seed = 1;
    /// Real seconds of match play.
    double seconds = 20;
    /// The benchmark starts this program again for what needs a fresh process: "launch" or "scenes". "frames" leaves
    /// those out, for a profiler.
    std::string only;
    /// For "launch".
    std::string dataFolder;
};

/// What the desktop program costs in time and memory, beside the least that a window can cost on this machine. It
/// reports and does not judge; the figures mean something in a release build on a quiet machine.
Report Bench(const BenchOptions& options);

} // namespace playtest
