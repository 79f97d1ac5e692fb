#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// The rankings and the dialog for the name in them; gives the action that opens them.
Action BuildRanking(Node canvas);

} // namespace scenes
