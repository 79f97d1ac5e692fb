/*
 * Chooses the publisher for a spot by a weighted draw over the rows in force. Those rows come from
 * the cache or the built-in set, and `SetCache` replaces them and stores the new ones. Both public
 * draws filter the rows by spot and share `Draw`; they differ in the total they draw from, and
 * only `GetAdType` heeds the interval.
 */
#include "monetization/ads/config/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/time/TimeManager.h"
#include "monetization/ads/config/CacheConverter.h"

#include <algorithm>
#include <limits>

namespace Kitebase::Ad {
namespace {

using Row = Api::Shared::Master::AdInfoMpo;
using Cache = Utility::CacheConverter<AdInfoesMpo>;

std::vector<Row> RowsOf(int spot) {
    const std::optional<AdInfoesMpo>& current = *AdManager::AdInfoesMpo;
    std::vector<Row> rows = current && current->AdInfoes ? *current->AdInfoes : std::vector<Row>();
    std::erase_if(rows, [spot](const Row& row) { return row.spot != spot; });
    return rows;
}

/// Chooses each row with the chance of its percent out of `total`.
std::optional<Row> Draw(const std::vector<Row>& rows, std::int64_t total) {
    using Limits = std::numeric_limits<int>;
    // The total shrinks with each row passed over, which keeps the percents true. With rows of 30
    // and 50 out of 100, the second is tried in the 70 percent of draws left, at 50 in 70, so it
    // gets 50 percent overall; the last 20 choose nothing.
    for (const Row& row : rows) {
        const auto remaining = static_cast<int>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max()));
        if (engine::Random::Range(0, remaining) < row.percent) {
            return row;
        }
        total -= row.percent;
    }
    return std::nullopt;
}

/// True, and the next interval begins, when the last one has passed.
bool TakeInterval(int spanSeconds) {
    engine::DateTime& last = *AdManager::LastInterstatialShowDateTime;
    const engine::DateTime now = Utility::TimeManager::GetLocalDateTime();
    // With a span of 30 and a last time of 12:00:00, 12:00:29 is refused; 12:00:30 is accepted and
    // becomes the new last time.
    if (now < last.AddSeconds(spanSeconds)) {
        return false;
    }
    last = now;
    return true;
}

} // namespace

void AdManager::Initialize(Rows adInfoesMpo) {
    *DefaultAdInfoMpo = std::move(adInfoesMpo);
    LoadCache();
}

void AdManager::LoadCache() {
    std::optional<Rows> cached;
    try {
        cached = Cache(CacheKey).Cache();
    } catch (const std::exception& error) {
        // A cache that cannot be read counts as none, so the built-in rows take over below.
        engine::Log::Error(error.what());
    }
    *AdInfoesMpo = cached.value_or(*DefaultAdInfoMpo);
}

void AdManager::SetCache(const std::optional<Rows>& adInfoesMpo) {
    if (adInfoesMpo) {
        *AdInfoesMpo = adInfoesMpo;
        Cache(CacheKey).SetCache(adInfoesMpo);
    }
}

int AdManager::ForceGetAdType(int spot) {
    const std::vector<Row> rows = RowsOf(spot);
    std::int64_t total = 0;
    for (const Row& row : rows) {
        // Summed in 64 bits, so that large percents do not overflow an `int`.
        total += row.percent;
    }
    // Drawing from the rows' own sum makes the percents relative: 20 and 60 give chances of 25 and
    // 75 percent. A spot without rows gets `NoAd`.
    const std::optional<Row> chosen = Draw(rows, total);
    return chosen ? chosen->publisher : NoAd;
}

int AdManager::GetAdType(int spot) {
    const std::optional<Row> chosen = Draw(RowsOf(spot), 100);
    // The interval is taken last, and only for a chosen row with a span. A draw without a row, or
    // a row of span 0, leaves the running interval as it is.
    return chosen && (chosen->span == 0 || TakeInterval(chosen->span)) ? chosen->publisher : NoAd;
}

} // namespace Kitebase::Ad
