#pragma once

namespace Velloran::Api::Shared::History {

/// Where coins came from. The value is sent as the `type_id` of a history record.
enum class GetCoinType { Result = 1, LoginBonus = 2, LoginBonusVideo = 3, Purchase = 4, Tutorial = 5, Present = 6 };

} // namespace Velloran::Api::Shared::History
