#pragma once

#include "engine/Prelude.h"

class LoginBonusManager;

namespace scenes {

/// The daily bonus, its video offer and the reward for that.
Ref<LoginBonusManager> BuildLoginBonus(Node canvas);

} // namespace scenes
