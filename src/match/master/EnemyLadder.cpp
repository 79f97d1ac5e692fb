/*
 * Builds the table of opponents row by row, partly from formulas over the row number and partly
 * from lists. `BuildEnemyLadder` calls `BuildRow` for each row, which asks `RacketOf` for the
 * model and ranks and small helpers for style, cut and ordinal. A number in `Materials` means two
 * things: an index into `Profiles` in the first hundred rows, and a catalogue id less one after
 * them. `MstData::RacketById` therefore has to answer by the time the ladder is built.
 */
#include "match/master/EnemyLadder.h"

#include "engine/core/Format.h"
#include "match/master/EnemyNames.h"
#include "match/master/MstData.h"

#include <algorithm>
#include <cmath>

namespace {

using Style = EnemyMst::EnemyStyle;

/// The ladder is two leagues, each ranked from 100th to 1st. The first plays with rackets of its own; the second with
/// those of the catalogue.
constexpr int LeagueSize = 100;
// The level of the whole second league; the first league's last rows reach it too.
constexpr int TopLevel = 7;

// clang-format off
constexpr std::array<int, LeagueSize> FirstLeagueLevels{
    1, 1, 1, 1, 1, 1, 1, 1, 1, 2,    1, 1, 1, 2, 2, 1, 2, 2, 2, 2,
    2, 3, 2, 2, 2, 2, 3, 3, 3, 4,    3, 3, 4, 3, 3, 3, 3, 4, 4, 3,
    4, 4, 4, 5, 4, 5, 4, 4, 5, 5,    5, 5, 5, 5, 5, 5, 6, 6, 5, 5,
    5, 6, 6, 5, 6, 6, 5, 5, 6, 6,    6, 6, 7, 6, 6, 6, 6, 6, 7, 6,
    6, 6, 7, 6, 7, 7, 7, 7, 6, 7,    7, 7, 7, 7, 6, 7, 7, 7, 7, 7,
};

// By row. Row 99 holds 9 and plays with entry 9 of `Profiles`; row 100 holds 10 and plays with the
// catalogue's racket 11.
constexpr std::array<int, MstData::EnemyCount> Materials{
     1,  1,  1,  1,  1,  0,  1,  1,  1,  0,     0,  1,  1,  0,  0,  2,  1,  1,  0,  0,
     0,  0,  2,  0,  2,  2,  2,  2,  2,  2,     2,  2,  3,  2,  3,  3,  3,  3,  3,  2,
     3,  3,  3,  4,  4,  4,  4,  3,  4,  4,     4,  4,  4,  5,  4,  4,  5,  5,  5,  5,
     5,  4,  5,  4,  4,  3,  5,  4,  4,  5,     5,  5,  6,  5,  6,  6,  6,  5,  6,  6,
     6,  6,  6,  6,  7,  6,  7,  7,  7,  7,     8,  8,  8,  7,  7,  8,  8,  9,  9,  9,
    10, 10, 10, 11, 11, 30, 11, 11, 12, 11,    31, 12, 13, 13, 12, 33, 14, 13, 14, 34,
    16, 14, 15, 34, 16, 16, 15, 16, 17, 18,    37, 17, 18, 17, 18, 35, 18, 19, 36, 19,
    19, 20, 33, 20, 19, 31, 21, 21, 20, 22,    22, 21, 23, 22, 23, 23, 24, 22, 34, 24,
    24, 35, 25, 24, 25, 33, 26, 23, 34, 26,    24, 25, 35, 23, 26, 36, 27, 25, 28, 27,
    35, 28, 38, 27, 29, 30, 36, 29, 27, 36,    37, 30, 30, 38, 39, 39, 38, 39, 38,  9,
};
// clang-format on

struct Ranks {
    float stamina;
    float power;
    float spin;
    float control;
};

struct Racket {
    int model;
    Ranks ranks;
};

/// A racket of the first league. Its ranks rise evenly from the first row that uses it to the last.
struct Profile {
    int model;
    // Has to lie below `lastRow`, as their difference is a divisor.
    int firstRow;
    Ranks first;
    int lastRow;
    Ranks last;
};

/// By material number.
constexpr auto Profiles = std::to_array<Profile>({
    {0, 5, {6.86F, 6.8F, 4.44F, 7.74F}, 23, {7.13F, 7.72F, 5.07F, 8.1F}},
    {1, 0, {3.78F, 5.31F, 9.83F, 8.54F}, 17, {4.04F, 5.85F, 12.65F, 8.88F}},
    {2, 15, {8.91F, 12.26F, 11.25F, 2.59F}, 39, {9.27F, 14.96F, 14.79F, 3.06F}},
    {3, 32, {6.11F, 18.56F, 10.35F, 8.97F}, 65, {6.61F, 23.76F, 13.7F, 9.63F}},
    {4, 43, {9.83F, 18.75F, 20.24F, 7.39F}, 68, {10.2F, 22.33F, 25.34F, 7.89F}},
    {1, 53, {10.08F, 16.82F, 24.64F, 14.29F}, 77, {10.44F, 19.57F, 30.14F, 14.76F}},
    {0, 72, {14.61F, 36.38F, 23.75F, 8.27F}, 85, {14.81F, 39.52F, 26.13F, 8.52F}},
    {3, 84, {15.79F, 36.2F, 39.4F, 13.5F}, 94, {15.94F, 38.41F, 42.3F, 13.7F}},
    {2, 90, {14.38F, 35.81F, 57.53F, 16.82F}, 96, {14.47F, 37.07F, 60.01F, 16.94F}},
    {1, 97, {18.99F, 50.09F, 50.07F, 15.46F}, 99, {19.02F, 50.7F, 50.75F, 15.5F}},
});

/// From this row on, everybody hits with the greatest power whatever the racket.
constexpr int FullPowerRow = 130;
constexpr float FullPower = 60;
constexpr Racket ChampionsRacket{1, {20.52F, FullPower, 84.65F, 17.48F}};

// Rounds halves away from zero, working in double and narrowing to float only at the end.
float Rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return static_cast<float>(std::round(value * scale) / scale);
}

Racket FirstLeagueRacket(int row) {
    const Profile& profile = Profiles.at(Materials.at(row));
    // Row 98 lies halfway between 97 and 99, so its progress is 0.5 and its spin is midway from
    // 50.07 to 50.75, which is 50.41.
    const double progress = static_cast<double>(row - profile.firstRow) / (profile.lastRow - profile.firstRow);
    const auto rank = [&](float Ranks::*member) {
        return Rounded(std::lerp(profile.first.*member, profile.last.*member, progress), 2);
    };
    return {profile.model, {rank(&Ranks::stamina), rank(&Ranks::power), rank(&Ranks::spin), rank(&Ranks::control)}};
}

Racket RacketOf(int row) {
    if (row < LeagueSize) {
        return FirstLeagueRacket(row);
    }
    // The last row keeps its material number in the table but takes its model and ranks from
    // `ChampionsRacket`.
    if (row == MstData::EnemyCount - 1) {
        return ChampionsRacket;
    }
    const RacketModelData& racket = MstData::RacketById(Materials.at(row) + 1);
    const float power = row < FullPowerRow ? racket.power : FullPower;
    return {racket.racketModelNumber, {racket.stamina, power, racket.spin, racket.control}};
}

/// Each league opens with its gentler styles, and then takes all seven in turn.
Style FavouriteStyle(int row) {
    constexpr std::array Opening{Style::CenterAim, Style::Speed, Style::AimPlayer, Style::Lob,
                                 Style::Speed,     Style::Lob,   Style::CenterAim};
    // Row 110 has place 10 and, with seven styles, gets 10 % 7 = 3, the style of that value; this
    // needs the enumerators to run from 0 without gaps.
    const int place = row % LeagueSize;
    return place < std::ssize(Opening) ? Opening.at(place) : static_cast<Style>(place % EnemyMst::StyleCount);
}

// Steps up to row 26, then a straight line rounded down: row 27 gives 61 / 5 = 12 and row 199
// gives 405 / 5 = 81.
int CutPercent(int row) {
    if (row <= 20) {
        return 0;
    }
    if (row <= 22) {
        return 10;
    }
    return row <= 26 ? 11 : (2 * row + 7) / 5;
}

std::string Ordinal(int number) {
    constexpr std::array Suffixes{"th", "st", "nd", "rd"};
    // 11 to 13 take "th" despite their last digit. 21 gives "21st", and 100 ends in 0, which picks
    // "th" as well.
    const bool isTeen = number / 10 % 10 == 1;
    const int lastDigit = number % 10;
    return engine::Format("{0}{1}", number, Suffixes.at(isTeen || lastDigit > 3 ? 0 : lastDigit));
}

EnemyMst BuildRow(int row) {
    const int level = row < LeagueSize ? FirstLeagueLevels.at(row) : TopLevel;
    // Integer division rounds down: 31 at row 0, 92 at row 199.
    const int versatility = 31 + (31 * row + 12) / 100;
    // The logarithm lets the early rows gain speed fastest: 0.744 at row 0, 2.12 at row 98.
    const float moveSpeed = Rounded(0.5 + 0.81 * std::log10(row + 2), 3);
    // One step for every five rows, rounded up: row 0 has none and gets 1.2 below, rows 1 to 5 get
    // 1.3.
    const int reachSteps = (row + 4) / 5;
    const float distanceGiveUp = Rounded(1.2 + 0.1 * reachSteps, 1);
    const int curvePercent = row == 0 ? 0 : 31 + (27 * row + 4) / 100;
    const float cutTake = 0.5F * static_cast<float>(row + 1);
    const auto [model, ranks] = RacketOf(row);
    const EnemyName name = NameOfEnemy(row);
    // Counts down in each league: row 0 is 100th, row 99 is 1st, and row 100 is 100th again.
    const int standing = LeagueSize - row % LeagueSize;

    // clang-format off
    return {row, level, FavouriteStyle(row), versatility, moveSpeed, distanceGiveUp, curvePercent,
            ranks.stamina, ranks.power, ranks.spin, ranks.control, model, Materials.at(row),
            name.japanese, name.latin, name.chinese, engine::Format("{0}位", standing), name.country,
            Ordinal(standing), engine::Format("第{0}位", standing), cutTake, CutPercent(row)};
    // clang-format on
}

} // namespace

std::vector<EnemyMst> BuildEnemyLadder() {
    std::vector<EnemyMst> ladder;
    ladder.reserve(MstData::EnemyCount);
    // Rows go in by number, so an opponent's index in the result is its row number.
    for (int row = 0; row < MstData::EnemyCount; ++row) {
        ladder.push_back(BuildRow(row));
    }
    return ladder;
}
