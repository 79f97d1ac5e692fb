#pragma once

#include "menus/racket/RacketSelectManager.h"

namespace scenes {

/// The list down the left edge of the screen, below the header. It enters its template and its scrollbar in the view.
void BuildRacketList(Node content, Ref<RacketSelectManager> manager, RacketSelectManager::View& view);

} // namespace scenes
