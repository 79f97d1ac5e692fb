#pragma once

#include "server/wire/records/ranking/RankingDataMpo.h"

namespace Velloran::Api::Shared::Ranking {

/// The ranking of one period.
struct RankingInfoMpo {
    RankingType type = RankingType::Daily;
    MessagePack::List<RankingDataMpo> rankings;
    /// Empty when the player has no score in the period.
    std::optional<RankingDataMpo> myData;

    static constexpr std::tuple Keys{&RankingInfoMpo::type, &RankingInfoMpo::rankings, &RankingInfoMpo::myData};
};

} // namespace Velloran::Api::Shared::Ranking
