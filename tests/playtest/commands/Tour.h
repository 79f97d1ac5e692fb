#pragma once

#include "playtest/Report.h"

namespace playtest {

struct TourOptions {
    /// "en" or "ja".
    std::string language = "en";
    std::string folder;
};

/// Walks to every screen and dialog of the game, and inspects and pictures each.
Report PlayTour(const TourOptions& options);

} // namespace playtest
