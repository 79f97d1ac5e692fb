#pragma once

#include "scenes/kit/Buttons.h"

namespace scenes {

/// The present box. The menu button is made to open it, and gets a badge.
void BuildPresentBox(Node canvas, const widgets::ButtonParts& menuButton);

} // namespace scenes
