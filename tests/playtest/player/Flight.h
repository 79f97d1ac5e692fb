#pragma once

#include "engine/Prelude.h"

class BallBase;

namespace playtest {

/// What a practised eye makes of the ball at one moment, and can run forward in the mind. It reads the spin in the air,
/// but knows nothing of the net or of a cut's kick.
struct Flight {
    static Flight Of(const BallBase& ball);

    /// On by one physics step.
    void Advance();
    /// It has neither fallen nor all but stopped.
    bool IsAlive() const { return position.y > 0 && velocity.z < -0.2F; }

    /// In scaled seconds.
    double time = 0;
    Vec3 position{0};
    Vec3 velocity{0};
    /// The shot's pull, as an acceleration, and its curve for each unit of speed.
    Vec3 pull{0};
    float curve = 0;
    /// On the player's half, since the opponent's shot.
    int bounces = 0;
    /// Which hit of the rally this flight comes from.
    int hit = 0;
    bool isIncoming = false;
};

} // namespace playtest
