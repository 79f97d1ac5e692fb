/*
 * Reads the system's clocks afresh on each call and keeps no state.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace engine {
namespace {

timespec Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time;
}

} // namespace

DateTime SystemClock::UtcNow() const {
    constexpr int NanosecondsPerTick = 100;
    const timespec now = Read(CLOCK_REALTIME);
    // A fraction of a tick is dropped.
    return DateTime::FromUnixSeconds(now.tv_sec).value_or(DateTime()).AddTicks(now.tv_nsec / NanosecondsPerTick);
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The offset is the one in force now, including daylight saving time.
    return localtime_r(&now, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
}

double SystemClock::MonotonicSeconds() const {
    // On Linux, CLOCK_MONOTONIC would stop during suspend; this one counts it.
    const timespec now = Read(CLOCK_BOOTTIME);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace engine
