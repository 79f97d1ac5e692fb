#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// Scene `ATT`, in which the game starts.
void BuildConsentScene(Node scene);

} // namespace scenes
