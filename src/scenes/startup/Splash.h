#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// What the player sees until the title opens: its backdrop and its logo, each where the title has it, and a spinner.
void BuildSplash(Node scene);

} // namespace scenes
