#pragma once

#include "engine/Prelude.h"

class BoosterPanel;

namespace scenes {

/// The booster panel with its buy dialog, which the title and the match both have.
Ref<BoosterPanel> BuildBoosterPanel(Node scene, Node canvas);

} // namespace scenes
