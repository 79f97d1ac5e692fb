#pragma once

#include "playtest/player/Player.h"

#include <array>

namespace playtest {

/// What the game teaches a player to make of a ball: each stroke with the balls that it is taught for, in the order in
/// which a player weighs them, and how often one who has taken the lessons makes it when the ball allows. A ball that
/// nothing here suits is driven, as the first rally lesson teaches. A stroke that the game does not teach has no place
/// here.
struct Teaching {
    Stroke stroke;
    bool (*suits)(const Player::Incoming&);
    float share;
};

namespace taught {

/// Higher than this, a bounce sits up for a smash.
inline constexpr float HighBounce = 1.15F;

/// Short enough for a stop to drop over the net.
inline bool IsShort(const Player::Incoming& ball) {
    return Player::Allows(Stroke::Stop, ball);
}

inline bool SitsUp(const Player::Incoming& ball) {
    return ball.peakHeight > HighBounce;
}

inline bool IsAny(const Player::Incoming&) {
    return true;
}

} // namespace taught

inline constexpr std::array Teachings{
    // The stop lesson: "For a short ball, wait close to the net and hold still."
    Teaching{Stroke::Stop, taught::IsShort, 1},
    // The smash lesson: "Smash any ball that bounces high: one long, sharp flick at the top."
    Teaching{Stroke::Smash, taught::SitsUp, 1},
    // The curve and cut lessons teach them for any ball; a player mixes them in now and then.
    Teaching{Stroke::Curve, taught::IsAny, 0.08F},
    Teaching{Stroke::Cut, taught::IsAny, 0.08F},
};

} // namespace playtest
