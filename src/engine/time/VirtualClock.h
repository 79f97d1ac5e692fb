#pragma once

#include "engine/time/Clock.h"

#include <atomic>

namespace engine {

/// A clock that moves only when told, for runs that must repeat exactly. Any thread may read it.
class VirtualClock final : public Clock {
public:
    /// Starts at noon UTC on 15 January 2025, in the time zone of UTC.
    VirtualClock() { SetUtcNow(DateTime::FromParts({2025, 1, 15, 12}).value_or(DateTime())); }

    DateTime UtcNow() const override { return DateTime::FromTicks(ticks_, DateTime::Kind::Utc).value_or(DateTime()); }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds_; }
    double MonotonicSeconds() const override { return monotonicSeconds_; }

    /// Time passes.
    void Advance(double seconds) {
        SetUtcNow(UtcNow().AddSeconds(seconds));
        monotonicSeconds_ += seconds;
    }

    /// The user sets the device's clock.
    void SetUtcNow(DateTime now) { ticks_ = now.Ticks(); }
    void SetUtcOffsetSeconds(int seconds) { utcOffsetSeconds_ = seconds; }

private:
    std::atomic<std::int64_t> ticks_ = 0;
    std::atomic<int> utcOffsetSeconds_ = 0;
    std::atomic<double> monotonicSeconds_ = 0;
};

} // namespace engine
