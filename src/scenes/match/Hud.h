#pragma once

#include "engine/Prelude.h"

class ScoreManager;

namespace scenes {

/// The lives, the score, the level bar and the pause button along the top, and the level-up celebration. Only the
/// button takes touches.
Ref<ScoreManager> BuildHud(Node content, Action pause);

} // namespace scenes
