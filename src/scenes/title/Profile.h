#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// The dialog for the player's name and country; gives the action that opens it.
Action BuildProfile(Node canvas);

/// The field in which the player's name is typed, here and for the rankings.
Ref<ui::InputField> BuildNameField(Node parent);

} // namespace scenes
