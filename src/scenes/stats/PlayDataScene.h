/*
 * Declares one builder, which is handed the scene's node and returns nothing.
 */
#pragma once

#include "engine/Prelude.h"

namespace scenes {

void BuildPlayDataScene(Node scene);

} // namespace scenes
