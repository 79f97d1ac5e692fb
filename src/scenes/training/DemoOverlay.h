#pragma once

#include "engine/Prelude.h"

class TrainingGameController;

namespace scenes {
struct TrainingCourt;
}

namespace scenes::training {

/// The demonstration: its panel, its camera and the finger; inactive. `playerUis` are hidden while it plays.
Node BuildDemoOverlay(Node scene, const TrainingCourt& court, Ref<TrainingGameController> controller,
                      std::vector<Node> playerUis, Ref<ui::Text> nextTutorialText);

} // namespace scenes::training
