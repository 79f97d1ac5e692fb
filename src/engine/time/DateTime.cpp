/*
 * Converts between a single tick count and calendar parts, Unix seconds and text. The factories
 * check the range before they build a value, and the arithmetic clamps to it, so the other methods
 * can take ticks_ to lie between 0 and MaxTicks. Calendar work goes through std::chrono, whose
 * days count from 1970, and is shifted by the epoch constants. The current time comes from the
 * run's Clock.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Strings.h"
#include "engine/time/Clock.h"

#include <chrono>

namespace engine {
namespace {

constexpr std::int64_t TicksPerMillisecond = DateTime::TicksPerSecond / 1'000;
constexpr std::int64_t UnixEpochDays = DateTime::UnixEpochTicks / DateTime::TicksPerDay;
constexpr std::int64_t UnixEpochSeconds = DateTime::UnixEpochTicks / DateTime::TicksPerSecond;

bool Within(std::int64_t value, std::int64_t least, std::int64_t most) {
    return value >= least && value <= most;
}

} // namespace

DateTime DateTime::Now() {
    const Clock& clock = Use<Clock>();
    // The offset is added to the ticks themselves, and only the kind records that. At an offset of
    // 32'400 seconds, 20:00 UTC becomes 05:00 on the next day.
    return {clock.UtcNow().AddSeconds(clock.UtcOffsetSeconds()).ticks_, Kind::Local};
}

DateTime DateTime::UtcNow() {
    return {Use<Clock>().UtcNow().ticks_, Kind::Utc};
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, Kind kind) {
    return Within(ticks, 0, MaxTicks) ? std::optional(DateTime(ticks, kind)) : std::nullopt;
}

std::optional<DateTime> DateTime::FromParts(const Parts& parts, Kind kind) {
    const bool inRange = Within(parts.year, 1, 9'999) && Within(parts.month, 1, 12) && Within(parts.day, 1, 31) &&
                         Within(parts.hour, 0, 23) && Within(parts.minute, 0, 59) && Within(parts.second, 0, 59) &&
                         Within(parts.millisecond, 0, 999);
    // Both checks are needed. Chrono keeps months and days in small unsigned types, where a month
    // of 257 could pass for 1, while only date.ok() knows that 30 February does not exist.
    const auto date = std::chrono::year(parts.year) / parts.month / parts.day;
    if (!inRange || !date.ok()) {
        return std::nullopt;
    }
    // Chrono's count is negative before 1970; adding the epoch makes it count from year 1. For 2
    // January 1970 it is 1 + 719'162.
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDays;
    const std::int64_t seconds = (parts.hour * 60 + parts.minute) * 60 + parts.second;
    return DateTime(days * TicksPerDay + seconds * TicksPerSecond + parts.millisecond * TicksPerMillisecond, kind);
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Checking the seconds first keeps the multiplication below from overflowing. The least value
    // allowed gives tick 0.
    if (!Within(seconds, -UnixEpochSeconds, MaxTicks / TicksPerSecond - UnixEpochSeconds)) {
        return std::nullopt;
    }
    return DateTime(UnixEpochTicks + seconds * TicksPerSecond, Kind::Utc);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    // Text that is no number becomes -1, which FromTicks refuses.
    return FromTicks(ParseInt64(text).value_or(-1));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != std::string_view("yyyy-MM-dd HH:mm:ss").size()) {
        return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t digits) {
        // The -1 for a bad number lies outside the range of each part, so FromParts refuses it.
        return ParseInt(text.substr(at, digits)).value_or(-1);
    };
    const auto time =
        FromParts({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
    // Writing the time back checks what the numbers do not cover, such as the separators:
    // "2024/03/05 10:20:30" yields a time but comes back with dashes, so it is refused.
    return time && time->ToString() == text ? time : std::nullopt;
}

std::int64_t DateTime::UnixSeconds() const {
    // Ticks are not negative, so the division rounds down even before 1970: one tick before the
    // epoch gives -1.
    return ticks_ / TicksPerSecond - UnixEpochSeconds;
}

DateTime::Parts DateTime::ToParts() const {
    const std::chrono::year_month_day date(
        std::chrono::sys_days(std::chrono::days(ticks_ / TicksPerDay - UnixEpochDays)));
    const auto seconds = static_cast<int>(ticks_ % TicksPerDay / TicksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3'600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60,
            .millisecond = static_cast<int>(ticks_ % TicksPerSecond / TicksPerMillisecond)};
}

DateTime DateTime::Date() const {
    return {ticks_ - ticks_ % TicksPerDay, kind_};
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // The change is clamped rather than the sum, which could overflow.
    return {ticks_ + std::clamp(ticks, -ticks_, MaxTicks - ticks_), kind_};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(Truncate<std::int64_t>(std::round(seconds * TicksPerSecond)));
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracting as integers first keeps small differences exact; as doubles, tick counts of this
    // size would lose their last digits.
    return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    // HH comes before H, which it contains.
    constexpr auto Fields = std::to_array<std::pair<std::string_view, std::string_view>>({{"yyyy", "{0:0000}"},
                                                                                          {"MM", "{1:00}"},
                                                                                          {"dd", "{2:00}"},
                                                                                          {"HH", "{3:00}"},
                                                                                          {"H", "{3}"},
                                                                                          {"mm", "{4:00}"},
                                                                                          {"ss", "{5:00}"}});
    // The pattern becomes a format string: "H:mm" turns into "{3}:{4:00}". Placeholders hold no
    // letters, so later replacements cannot alter earlier ones.
    std::string format(pattern);
    for (const auto& [field, placeholder] : Fields) {
        format = ReplaceAll(format, field, placeholder);
    }
    const Parts parts = ToParts();
    return Format(format, parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
}

} // namespace engine
