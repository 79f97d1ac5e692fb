#pragma once

#include "engine/Prelude.h"

namespace AdBreak {

enum class Occasion { Score, Result };

/// Shows the occasion's interstitial behind the loading overlay, with the game's sound muted. The overlay goes and the
/// sound comes back before `finished` runs, whether or not there was an ad to show. If the scene has gone by then,
/// only the sound comes back.
void Play(Occasion occasion, Action finished = {});

} // namespace AdBreak
