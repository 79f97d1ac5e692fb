#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// Gives the action that opens it.
Action BuildContactForm(Node canvas);

} // namespace scenes
