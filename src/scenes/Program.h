#pragma once

#include "engine/Run.h"

namespace scenes {

/// Registers everything that the game loads by path. Call it in each run, before the launch.
void RegisterResources();

/// The game's scenes and load hooks.
engine::Run::Program Program();
/// The one scene that stands before the game's while it cannot start yet, in the player's language.
engine::Run::Program NoticeProgram();

} // namespace scenes
