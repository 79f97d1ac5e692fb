#pragma once

#include "server/wire/records/base/MpoBase.h"
#include "server/wire/records/ranking/RankingInfoMpo.h"

namespace Velloran::Api::Shared::Ranking {

/// The reply with one ranking for each period.
struct RankingMpo : Kitebase::Api::Shared::Base::MpoBase {
    using MpoBase::MpoBase;

    MessagePack::List<RankingInfoMpo> infos;

    static constexpr std::tuple Keys{&RankingMpo::baseParam, &RankingMpo::infos};
};

} // namespace Velloran::Api::Shared::Ranking
