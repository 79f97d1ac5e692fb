#pragma once

#include "engine/Prelude.h"

class DialogOpenClose;

namespace scenes {

Ref<DialogOpenClose> BuildGripDialog(Node canvas);
/// Says that a racket has yet to be won.
Ref<DialogOpenClose> BuildLockedRacketDialog(Node canvas);
/// Gives the node whose activation shows the notice of an unlocked racket.
Node BuildRacketOpenDialog(Node canvas);

} // namespace scenes
