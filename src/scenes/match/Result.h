#pragma once

#include "engine/Prelude.h"

class AppRateController;
class ResultDialog;

namespace scenes {

Ref<ResultDialog> BuildResultDialog(Node canvas, Ref<AppRateController> appRateController);

} // namespace scenes
