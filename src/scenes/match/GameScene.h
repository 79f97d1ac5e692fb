#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// Scene `Game`: the court, with the score and the banners over it and the match's dialogs over those.
void BuildGameScene(Node scene);

} // namespace scenes
