#pragma once

/// The value indexes the boosters' sprites, texts and stored counters.
enum class BoosterType { Life = 0, Serve = 1, Coin = 2 };

inline constexpr int BoosterTypeCount = 3;
