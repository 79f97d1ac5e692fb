#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A point in time between the years 1 and 9999, in ticks of 100 ns since 00:00 on 1 January of year 1. The default is
/// the zero date. Comparisons look at the ticks alone, and arithmetic stops at the ends of the range.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
    };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t UnixEpochTicks = TicksPerDay * 719'162;
    static constexpr std::int64_t MaxTicks = TicksPerDay * 3'652'059 - 1;

    constexpr DateTime() = default;

    /// The device's time, by the run's clock.
    static DateTime Now();
    static DateTime UtcNow();

    /// Each of these gives nothing for a time that does not exist or lies outside the range.
    static std::optional<DateTime> FromTicks(std::int64_t ticks, Kind kind = Kind::Unspecified);
    static std::optional<DateTime> FromParts(const Parts& parts, Kind kind = Kind::Unspecified);
    static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
    /// Reads the decimal text of the ticks, which is how dates are stored.
    static std::optional<DateTime> ParseTicks(std::string_view text);
    /// Reads what `ToString` writes by default.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr Kind GetKind() const { return kind_; }
    /// Whole seconds, rounded down.
    std::int64_t UnixSeconds() const;
    Parts ToParts() const;
    /// Midnight of the same day.
    DateTime Date() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3'600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    double SecondsSince(DateTime earlier) const;

    /// The pattern may hold yyyy, MM, dd, HH, H, mm and ss.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    constexpr DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

} // namespace engine
