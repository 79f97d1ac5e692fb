#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"

class GameControllerBase;

namespace engine {
class MeshRenderer;
} // namespace engine

/// Brings the ball's model in before a serve: unseen at first, then gliding as a red ghost, and white once the serve
/// gate opens.
class BallIntervalMove final : public engine::Component {
public:
    struct View {
        Ref<engine::MeshRenderer> ballMaterial;
        /// Local positions.
        Vec3 moveStartPos{0};
        Vec3 moveEndPos{0};
        engine::Curve moveCurve;
    };

    explicit BallIntervalMove(View view);

    Routine IntervalStartSet();
    /// One frame of the glide.
    void Move();
    /// Ends the glide at once, so that a ball served in its last frame is not left a ghost.
    void Finish();

    Ref<GameControllerBase> gameController;

private:
    View view;
    bool intervalMove = false;
    float moveTime = 0;
};
