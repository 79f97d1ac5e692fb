#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// Registers the four ad spots, each with its client and the unit that the settings give it.
void RegisterAdSpots();

/// The object that offers an ad when the player comes back to the game.
void BuildAppOpenAd(Node scene);

} // namespace scenes
