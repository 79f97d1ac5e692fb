/*
 * Steps a judged flight: pull and drag change the velocity, the new velocity moves the ball, and a
 * fall through the table's surface becomes a bounce.
 */
#include "playtest/player/Flight.h"

#include "scenes/court/MatchTuning.h"
#include "scenes/models/Table.h"

namespace playtest {

namespace tuning = scenes::tuning;
namespace models = scenes::models;

void Flight::Advance() {
    constexpr float BounceHeight = models::TableTop + tuning::BallRadius;

    velocity += pull * Time::FixedStep;
    velocity *= 1 - tuning::BallDrag * Time::FixedStep;
    // Read before the move, so that a ball already below the surface passes under the table
    // without bouncing.
    const bool wasAbove = position.y >= BounceHeight;
    position += velocity * Time::FixedStep;
    time += Time::FixedStep;

    const bool overTable =
        std::abs(position.x) < models::TableWidth / 2 && std::abs(position.z) < models::TableLength / 2;
    if (wasAbove && overTable && position.y < BounceHeight) {
        const auto [bounce, friction] = tuning::TableSurface;
        // The depth sunk is mirrored upwards and scaled: 0.02 under, at a bounce of 0.5, ends 0.01
        // above.
        position.y = BounceHeight + (BounceHeight - position.y) * bounce;
        velocity *= Vec3(1 - friction, -bounce, 1 - friction);
        // Landings at negative z alone count; `Foresee` offers no meeting before the first.
        bounces += position.z < 0 ? 1 : 0;
    }
}

} // namespace playtest
