#pragma once

#include "scenes/kit/TextKey.h"

#include <string>

namespace app {

/// What the player reads before the game can start: a text of the table, with the file or folder concerned in it.
struct StartupNotice {
    scenes::TextKey text;
    std::string path;

    /// In the language of the first screen, which is the stored one, or else the one that a first start chooses. The
    /// run must be equipped, as this reads the save and the text table.
    std::string Text() const;
};

} // namespace app
