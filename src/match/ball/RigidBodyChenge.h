#pragma once

#include "engine/Prelude.h"

class BallBase;

/// A developer's buttons for trying another size of ball and another gravity.
class RigidBodyChenge final : public engine::Component {
public:
    explicit RigidBodyChenge(Ref<BallBase> ball);

    void BallSizeChenge();
    void GravityChenge();

    void OnStart() override;

    /// Each button needs this switch and its own.
    bool chenge = false;
    bool ballSizeChenge = false;
    bool gravityScaleChenge = false;
    float gravityScale_A = -9.81F;
    float gravityScale_B = -5;

private:
    Ref<BallBase> ball;
    bool enlarged = false;
    bool nextIsA = false;
};
