#pragma once

#include "playtest/Report.h"
#include "playtest/player/Player.h"

#include <cstdint>
#include <map>
#include <string>

namespace playtest {

struct MatchOptions {
    std::uint64_t seed = 1;
    bool twice = false;
    std::string screenshots;
    /// A casual player's, unless this names another.
    std::string skill;
};

/// How one whole match went.
struct MatchRecord {
    bool finished = false;
    int score = 0;
    int longestRally = 0;
    std::string digest;
    /// By the opponent's row.
    std::map<int, int> livesLost;
    /// Only what the game logged.
    Report faults;
};

/// One match from its start dialog to its result, with no continue. Pictures of its first rallies go to `screenshots`
/// unless it is empty.
MatchRecord PlayWholeMatch(std::uint64_t seed, Player::Skill skill, const std::string& screenshots = {});

/// A player's match, from the start dialog to the result.
Report PlayMatch(const MatchOptions& options);

} // namespace playtest
