/*
 * Plays one whole match for each seed in a row and sums up the scores and the lives lost against
 * each opponent's row. Faults from each match go into the same report, and a match that did not
 * finish still adds its score.
 */
#include "playtest/commands/Ladder.h"

#include "playtest/commands/Match.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace playtest {
namespace {

/// The rows named in the report.
constexpr std::size_t RowsNamed = 10;

/// Between the two nearest of the sorted values.
double Quantile(const std::vector<int>& sorted, double share) {
    // With 30 scores, a share of 0.5 gives place 14.5, halfway between the values at 14 and 15. A
    // share of 1 falls on the last value, so `above` is held to that index.
    const double place = share * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double between = place - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * between;
}

} // namespace

Report ClimbLadder(const LadderOptions& options) {
    const Player::Skill skill = Player::SkillNamed(options.skill, Player::Person);
    Report report;
    std::vector<int> scores;
    std::map<int, int> livesLost;
    for (int match = 0; match < options.seeds; ++match) {
        const MatchRecord record = PlayWholeMatch(options.firstSeed + static_cast<std::uint64_t>(match), skill);
        report.Require(record.finished, fmt::format("match {} did not reach its result", match + 1));
        report.TakeFaults(record.faults);
        scores.push_back(record.score);
        for (const auto& [row, lives] : record.livesLost) {
            livesLost[row] += lives;
        }
    }
    // `Quantile` reads by position and needs ascending order.
    std::ranges::sort(scores);

    std::vector<std::pair<int, int>> rows(livesLost.begin(), livesLost.end());
    // Most lives first; rows with equal losses keep the ascending order of the map they came from.
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<int, int>::second);
    nlohmann::ordered_json worst = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < std::min(rows.size(), RowsNamed); ++i) {
        worst.push_back({{"row", rows[i].first}, {"lives", rows[i].second}});
    }
    report.figures = {{"matches", options.seeds},
                      {"median_score", Quantile(scores, 0.5)},
                      {"quartiles", {Quantile(scores, 0.25), Quantile(scores, 0.75)}},
                      {"lives_lost_by_row", worst}};
    return report;
}

} // namespace playtest
