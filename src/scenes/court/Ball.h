#pragma once

#include "engine/Prelude.h"

class BallMove;
class BoundMark;
class GameControllerBase;

namespace scenes::court {

/// The ring that shows where the ball landed; inactive.
Ref<BoundMark> BuildBoundMark(Node parent);

struct BallSetting {
    Ref<GameControllerBase> controller;
    Ref<BoundMark> boundMark;
    Node nearServeMarker;
    Node farServeMarker;
    std::uint32_t layerMask = 0;
};

/// Makes the node the ball, with its model, trail and glide, and adds its shadow beside it.
Ref<BallMove> BuildBall(Node node, const BallSetting& setting);

/// Shows the ball through a racket, for as long as that racket is active.
void BuildBallGlimpse(Node racket, Ref<BallMove> ball, Node camera);

} // namespace scenes::court
