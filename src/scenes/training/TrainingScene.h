#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// Each lesson is watched in a demonstration, set out in a dialog and then practised against a feeder.
void BuildTrainingScene(Node scene);

} // namespace scenes
