/*
 * Names the two ranking periods, with `Daily` as zero.
 */
#pragma once

namespace Velloran::Api::Shared::Ranking {

enum class RankingType { Daily = 0, Monthly = 1 };

} // namespace Velloran::Api::Shared::Ranking
