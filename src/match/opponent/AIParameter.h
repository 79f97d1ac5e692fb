#pragma once

#include "match/master/EnemyMst.h"

#include <array>
#include <string_view>

/// What each situation adds to the weight of each style, at each of the opponent's levels. Player 1 is whoever is about
/// to hit, and player 2 the other.
class AIParameter {
public:
    static constexpr int LevelCount = 7;

    using Weights = std::array<int, EnemyMst::StyleCount>;
    /// By level less one.
    using Table = std::array<Weights, LevelCount>;

    static const Table RallyLessCount;
    static const Table RallyManyCount;
    static const Table Player1Center;
    static const Table Player1Side;
    static const Table Player1Back;
    static const Table Player1Middle;
    static const Table Player1Front;
    static const Table Player2Center;
    static const Table Player2Side;
    static const Table Player2SideOut;
    static const Table Player2Back;
    static const Table Player2Middle;
    static const Table Player2Front;
    static const Table BallPositionHigh;
    static const Table BallPositionLow;

    /// Descriptions for the developer; empty for a level or a style that does not exist.
    static std::string_view LevelPlayStyle(int level);
    static std::string_view AimBall(EnemyMst::EnemyStyle style);
};
