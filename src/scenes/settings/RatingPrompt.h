#pragma once

#include "engine/Prelude.h"

class AppRateController;

namespace scenes {

/// The five stars, and the help dialog that leads an unhappy player to the contact form.
Ref<AppRateController> BuildRatingPrompt(Node canvas);

} // namespace scenes
