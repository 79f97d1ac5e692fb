/*
 * Declares one builder, which is handed the scene's node and returns nothing.
 */
#pragma once

#include "engine/Prelude.h"

namespace scenes {

void BuildRacketSelectScene(Node scene);

} // namespace scenes
