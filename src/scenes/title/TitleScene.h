#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// Scene `Title`, the main menu.
void BuildTitleScene(Node scene);

} // namespace scenes
