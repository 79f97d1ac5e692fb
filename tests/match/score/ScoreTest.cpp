/*
 * Checks the table that maps scores to levels and the short form of large numbers. Lookups are
 * probed on both sides of chosen seams, then the whole table is compared with one formula per
 * band, so a wrong row is caught even where no lookup is tried.
 */
#include "match/score/GameConfig.h"
#include "match/score/ScoreManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreLevels, BeginAtTheirScores) {
    const std::pair<int, std::int64_t> starts[]{{2, 5},       {21, 100},     {22, 110},    {31, 200},  {46, 500},
                                                {56, 1000},   {66, 2000},    {71, 3000},   {72, 3500}, {85, 10'000},
                                                {86, 20'000}, {98, 140'000}, {99, 999'999}};
    for (const auto& [level, score] : starts) {
        // A level holds from its needScore to one below the next: 100 gives level 21, 99 gives
        // level 20.
        EXPECT_EQ(GameConfig::GetScoreLevelFromScore(score).value().level, level);
        EXPECT_EQ(GameConfig::GetScoreLevelFromScore(score - 1).value().level, level - 1);
        EXPECT_EQ(GameConfig::GetScoreLevelFromLevel(level).value().needScore, score);
    }
    EXPECT_FALSE(GameConfig::GetScoreLevelFromScore(-1));
    EXPECT_FALSE(GameConfig::GetScoreLevelFromLevel(100));
}

// Neighbouring formulas meet at the seams: level 31 ends its band at 100 + 10 * 10 = 200, the base
// of the next one. The lambdas capture nothing, which lets them convert to plain function
// pointers.
TEST(ScoreLevels, AreNinetyNineRowsInTheirBands) {
    // Each band: its last level, and the score of a level in it.
    const std::pair<int, std::int64_t (*)(std::int64_t)> bands[]{
        {1, [](std::int64_t) -> std::int64_t { return 0; }},
        {21, [](std::int64_t level) { return 5 * (level - 1); }},
        {31, [](std::int64_t level) { return 100 + 10 * (level - 21); }},
        {46, [](std::int64_t level) { return 200 + 20 * (level - 31); }},
        {56, [](std::int64_t level) { return 500 + 50 * (level - 46); }},
        {66, [](std::int64_t level) { return 1000 + 100 * (level - 56); }},
        {71, [](std::int64_t level) { return 2000 + 200 * (level - 66); }},
        {85, [](std::int64_t level) { return 3000 + 500 * (level - 71); }},
        {98, [](std::int64_t level) { return 10'000 * (level - 84); }},
        {99, [](std::int64_t) -> std::int64_t { return 999'999; }},
    };
    const auto levels = GameConfig::ScoreLevels();
    // Has to stop on a wrong size, as the loops below index up to 98.
    ASSERT_EQ(levels.size(), 99U);
    // Declared outside the loops so that a band goes on where the previous one ended.
    int level = 1;
    for (const auto& [lastLevel, needScore] : bands) {
        for (; level <= lastLevel; ++level) {
            EXPECT_EQ(levels[level - 1].level, level);
            EXPECT_EQ(levels[level - 1].needScore, needScore(level)) << "level " << level;
        }
    }
}

TEST(ScoreNotation, CutsLongNumbersShort) {
    // Digits are cut, not rounded: 99,999 becomes 99.9K and -12,345 goes toward zero to -12.3K.
    // Shortening starts at 10,000, and M still serves for 2.5 billion, which needs more than 32
    // bits.
    const std::pair<std::int64_t, const char*> cases[]{{0, "0"},
                                                       {9999, "9999"},
                                                       {-1234, "-1234"},
                                                       {10'000, "10.0K"},
                                                       {99'999, "99.9K"},
                                                       {-12'345, "-12.3K"},
                                                       {123'456, "123.4K"},
                                                       {1'234'567, "1.2M"},
                                                       {123'456'789, "123.4M"},
                                                       {2'500'000'000, "2500.0M"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(ScoreManager::AbbreviatedNotation(number), text);
    }
}

} // namespace
