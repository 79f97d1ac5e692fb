#pragma once

// The run's random generator. The same seed gives the same draws on every platform.

#include <cstdint>

namespace engine::Random {

void Seed(std::uint64_t seed);

/// From `from` up to, but not including, `to`. An empty range gives `from`, and a reversed one counts down from it.
int Range(int from, int to);

/// Both ends included, in either order.
float Range(float from, float to);

/// True half of the time.
inline bool Coin() {
    return Range(0, 2) == 1;
}

} // namespace engine::Random
