#pragma once

#include "match/score/ScoreLevel.h"

#include <array>
#include <optional>
#include <span>

/// The constants and tables of a match.
class GameConfig {
public:
    static constexpr int DefaultLife = 5;
    /// What the coin booster adds to the chance of a table coin, in percentage points.
    static constexpr int CoinPercentUP = 50;
    /// The opponent, counted from 1, who follows the last one.
    static constexpr int LoopEnemyLevel = 76;
    static constexpr std::array ContinuePrices{50, 100, 200, 300, 500};

    /// Levels 1 to 99, in order.
    static std::span<const ScoreLevel> ScoreLevels();

    /// The price after so many continues. The last price holds for ever.
    static int GetContinuePrice(int continueCount);
    /// The highest level that the score has reached; none for a negative score.
    static std::optional<ScoreLevel> GetScoreLevelFromScore(std::int64_t score);
    static std::optional<ScoreLevel> GetScoreLevelFromLevel(int level);
};
