#pragma once

#include "engine/Prelude.h"

namespace playtest {

/// What the eye makes of the ball at one moment, and can run forward in the mind. It knows how the ball bounces on the
/// table and how the air slows it, but nothing of the net or of a cut's kick; whatever else it has seen pull the ball,
/// it takes to go on pulling as it did.
struct Flight {
    /// On by one physics step.
    void Advance();
    /// It has neither fallen, nor all but stopped, nor gone far beyond the player's end.
    bool IsAlive() const { return position.y > 0 && velocity.z < -0.2F && position.z > -4; }

    /// In scaled seconds.
    double time = 0;
    Vec3 position{0};
    Vec3 velocity{0};
    /// What pulls the ball besides the air, as an acceleration: the fall, a cut's kick and a curve's swerve alike.
    Vec3 pull{0};
    /// On the player's half, since the opponent's shot.
    int bounces = 0;
    /// Which of the flights towards the player this is.
    int hit = 0;
    bool isIncoming = false;
};

} // namespace playtest
