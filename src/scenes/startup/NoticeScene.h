#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// What the window shows before the game can start: the title's backdrop and logo, and over them the word that the game
/// waits for another program, or the notices that the player reads first.
void BuildNoticeScene(Node scene);

} // namespace scenes
