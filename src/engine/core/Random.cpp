#include "engine/core/Random.h"

#include "engine/core/RunLocal.h"

#include <cstdlib>
#include <random>

namespace engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the draws are scaled by hand.
RunLocal<std::mt19937_64> generator;

} // namespace

void Seed(std::uint64_t seed) {
    generator->seed(seed);
}

int Range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) {
        return from;
    }
    const auto offset = static_cast<std::int64_t>((*generator)() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float Range(float from, float to) {
    constexpr std::uint64_t Steps = (1U << 24U) - 1;
    const double fraction = static_cast<double>((*generator)() & Steps) / Steps;
    return static_cast<float>(from + (static_cast<double>(to) - from) * fraction);
}

} // namespace engine::Random
