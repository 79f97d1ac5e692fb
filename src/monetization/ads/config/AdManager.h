#pragma once

#include "engine/core/RunLocal.h"
#include "engine/time/DateTime.h"
#include "server/wire/records/master/AdInfoesMpo.h"

#include <string_view>

namespace Kitebase::Ad {

/// The ad mix: which network serves a spot, and whether an interstitial is due. The rows last received from the server
/// are kept in the stored settings, so they also serve a start without it.
class AdManager {
public:
    using Rows = Ad::AdInfoesMpo;

    static constexpr std::string_view CacheKey = "VaeY0yYXNiMSIsw0bWNXpl5w8fa9ewsx";
    /// The answer of a draw that chose no row.
    static constexpr int NoAd = -1;

    /// Takes the built-in rows, after `SetCache` has had the server's, if there were any.
    static void Initialize(Rows adInfoesMpo);
    /// Puts the cached rows in force, or else the built-in ones.
    static void LoadCache();
    static void SetCache(const std::optional<Rows>& adInfoesMpo);

    /// The network for a spot, drawn by the weights of its rows.
    static int ForceGetAdType(int spot);
    /// The network for an interstitial now. What the spot's rows leave of 100 percent gives no ad, and so does a row
    /// whose span has not passed.
    static int GetAdType(int spot);

    /// The rows in force.
    inline static engine::RunLocal<std::optional<Rows>> AdInfoesMpo;
    inline static engine::RunLocal<Rows> DefaultAdInfoMpo;
    /// When a row with a span was last chosen, for whichever spot.
    inline static engine::RunLocal<engine::DateTime> LastInterstatialShowDateTime;
};

} // namespace Kitebase::Ad
