#pragma once

// Each account's best score of the day and of the month, by UTC.

#include "localserver/areas/Account.h"

namespace localserver::RankingArea {

void AddScore(const Request& request, const Account& account, std::int64_t score);

/// No two rows share a rank, since the game knows its own row by that: of equal scores the earlier is ahead.
RankingMpo GetRanking(const Request& request);

} // namespace localserver::RankingArea
