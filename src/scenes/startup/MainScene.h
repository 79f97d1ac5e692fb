#pragma once

#include "engine/Prelude.h"

namespace scenes {

/// Scene `Main`, which is loaded once and holds what stays for the whole run.
void BuildMainScene(Node scene);

} // namespace scenes
