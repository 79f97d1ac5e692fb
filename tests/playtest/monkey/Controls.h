#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace playtest {

/// Something that a finger could press now.
struct Control {
    std::string name;
    /// Of the dialog that it is in, or else of the scene.
    std::string place;
    Vec2 position{0};
};

/// Those whose middle is on the screen and not covered.
std::vector<Control> ReachableControls();

} // namespace playtest
