#pragma once

// Looks the present frame over for what a player would find wrong with it. Take it once animations have settled.

#include "engine/Prelude.h"

#include <string>
#include <vector>

namespace support {

struct ScreenInspection {
    /// The frontmost filter that takes every touch, and so keeps them from all behind it; empty if there is none.
    Node filter;
    /// Of every label on show, and of every control in front of the filter.
    std::vector<std::string> faults;
};

ScreenInspection InspectScreen();

/// Whether a tap at the node's centre reaches the node or something below it.
bool CanBeTapped(Node node);

} // namespace support
