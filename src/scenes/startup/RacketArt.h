#pragma once

#include "engine/Prelude.h"

class RacketModelManager;

namespace scenes {

/// The object that holds the rackets' models, faces and images and the flags for the rest of the run.
Ref<RacketModelManager> BuildRacketModelManager(Node scene);

} // namespace scenes
