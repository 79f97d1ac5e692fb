#pragma once

#include "server/wire/records/Record.h"
#include "server/wire/records/ranking/RankingType.h"

#include <cstdint>

namespace Velloran::Api::Shared::Ranking {

/// One row of a ranking.
struct RankingDataMpo {
    std::string name;
    std::int64_t score = 0;
    /// 1 for the first place.
    int rank = 0;
    int user_id = 0;
    RankingType type = RankingType::Daily;

    static constexpr std::tuple Keys{&RankingDataMpo::name, &RankingDataMpo::score, &RankingDataMpo::rank};
};

} // namespace Velloran::Api::Shared::Ranking
