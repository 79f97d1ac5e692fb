#pragma once

#include <cstdint>

struct ScoreLevel {
    constexpr ScoreLevel(int level, std::int64_t needScore) : level(level), needScore(needScore) {}

    int level;
    /// The score at which the level is reached.
    std::int64_t needScore;
};
