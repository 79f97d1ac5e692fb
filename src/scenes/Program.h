#pragma once

#include "engine/Run.h"

namespace scenes {

/// Registers everything that the game loads by path. Call it in each run, before the launch.
void RegisterResources();

/// The game's scenes and load hooks.
engine::Run::Program Program();

} // namespace scenes
