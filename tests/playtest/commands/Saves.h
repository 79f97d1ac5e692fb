#pragma once

#include "playtest/Report.h"

namespace playtest {

struct SavesOptions {
    /// How many values are replaced in one launch. One finds the most; more are quicker.
    int together = 1;
    bool draw = false;
    bool verbose = false;
};

/// Replaces each stored value with ones of every type and extreme, and plays from the launch to a match's result.
Report PlaySaves(const SavesOptions& options);

} // namespace playtest
