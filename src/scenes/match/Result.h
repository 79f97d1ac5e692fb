/*
 * Declares the builder of the result dialog, which returns its controller.
 */
#pragma once

#include "engine/Prelude.h"

class ResultDialog;

namespace scenes {

Ref<ResultDialog> BuildResultDialog(Node canvas);

} // namespace scenes
