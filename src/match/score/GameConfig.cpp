/*
 * Builds the table of score levels once and answers lookups in it by score or by level, along with
 * the price of a continue. Both lookups rely on the table being sorted and on level n standing at
 * index n - 1.
 */
#include "match/score/GameConfig.h"

#include <algorithm>
#include <vector>

namespace {

/// Up to `lastLevel`, each level needs `step` more than the one before.
struct Band {
    int lastLevel;
    int step;
};

// Bands must ascend and end one level below TopLevel, or the indices no longer match. Level 21
// needs 20 * 5 = 100, level 22 needs 110, and level 98 needs 140,000.
constexpr auto Bands =
    std::to_array<Band>({{21, 5}, {31, 10}, {46, 20}, {56, 50}, {66, 100}, {71, 200}, {85, 500}, {98, 10'000}});
constexpr ScoreLevel TopLevel{99, 999'999};

std::vector<ScoreLevel> BuildScoreLevels() {
    std::vector<ScoreLevel> levels{{1, 0}};
    for (const Band band : Bands) {
        while (levels.back().level < band.lastLevel) {
            // A copy, because emplace_back may move the elements and leave a reference dangling.
            const ScoreLevel previous = levels.back();
            levels.emplace_back(previous.level + 1, previous.needScore + band.step);
        }
    }
    levels.push_back(TopLevel);
    return levels;
}

} // namespace

std::span<const ScoreLevel> GameConfig::ScoreLevels() {
    static const std::vector<ScoreLevel> levels = BuildScoreLevels();
    return levels;
}

int GameConfig::GetContinuePrice(int continueCount) {
    return ContinuePrices.at(std::clamp<int>(continueCount, 0, ContinuePrices.size() - 1));
}

std::optional<ScoreLevel> GameConfig::GetScoreLevelFromScore(std::int64_t score) {
    const auto levels = ScoreLevels();
    // Finds the first level that needs more than the score, so the one before it is reached. Score
    // 7 stops at level 3, which needs 10, and yields level 2.
    const auto above = std::ranges::upper_bound(levels, score, {}, &ScoreLevel::needScore);
    return above == levels.begin() ? std::nullopt : std::optional(*(above - 1));
}

std::optional<ScoreLevel> GameConfig::GetScoreLevelFromLevel(int level) {
    return level < 1 || level > TopLevel.level ? std::nullopt : std::optional(ScoreLevels()[level - 1]);
}
