#pragma once

#include "engine/Prelude.h"

class BallBase;
class DemoPlayerRacket;

namespace scenes::training {

/// Gives the racket the seven demonstrations' movements, and the ribbon that traces each gesture. The node that this
/// returns is where the finger is, and is active while the finger is on the screen.
Node AddDemoStrokes(Ref<DemoPlayerRacket> racket, Ref<BallBase> ball);

} // namespace scenes::training
