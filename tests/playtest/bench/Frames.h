#pragma once

#include "playtest/Report.h"

#include <cstdint>

namespace playtest {

/// The cost of the frames of the title, of matches played for so many real seconds, of a dialog over the hall and of a
/// lesson's demonstration; and the memory that all this took. Floor frames are drawn in between, so that whatever else
/// the machine is doing slows both alike.
Report MeasureFrames(std::uint64_t seed, double matchSeconds);

} // namespace playtest
