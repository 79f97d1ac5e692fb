#pragma once

namespace Velloran::Api::Shared::History {

/// What coins were spent on. The value is sent as the `type_id` of a history record.
enum class UseCoinType { BuyLife = 1, Continue = 2, Gacha = 3, BuyBooster = 4 };

} // namespace Velloran::Api::Shared::History
