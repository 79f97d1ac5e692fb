#pragma once

#include "engine/Prelude.h"

namespace scenes::models {

/// The floor, barriers and stands round a table at the origin. They fill the view wherever the match camera goes.
Node BuildHall();

} // namespace scenes::models
