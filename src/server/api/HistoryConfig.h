/*
 * Maps the numeric history types to the Japanese texts that are sent beside them. The lookups are
 * overloads on the enum type and read their table at the value less one, so the order of a table
 * must follow the values of its enum, which count from 1.
 */
#pragma once

#include "foundation/data/GetCoinType.h"
#include "foundation/data/UseCoinType.h"
#include "server/api/VideoType.h"

#include <array>
#include <string_view>

namespace Velloran::Api::Shared::History {

/// The display names that go with history records as their `type_name`.
class HistoryConfig {
public:
    static constexpr std::array UseCoinTypeNames{"ライフ購入", "コンティニュー", "ガチャ", "ブースター購入"};
    static constexpr std::array GetCoinTypeNames{"ゲームリザルト", "ログインボーナス", "ログインボーナス動画視聴",
                                                 "課金",           "チュートリアル",   "プレゼント"};
    static constexpr std::array VideoTypeNames{"ログインボーナス2倍"};

    // Value 3 reads index 2, "ガチャ"; 0 or 5 falls outside the four names and makes `at` throw.
    static constexpr std::string_view GetName(UseCoinType type) {
        return UseCoinTypeNames.at(static_cast<int>(type) - 1);
    }
    static constexpr std::string_view GetName(GetCoinType type) {
        return GetCoinTypeNames.at(static_cast<int>(type) - 1);
    }
    static constexpr std::string_view GetName(VideoType type) { return VideoTypeNames.at(static_cast<int>(type) - 1); }
};

} // namespace Velloran::Api::Shared::History
