#pragma once

#include "engine/time/DateTime.h"

namespace engine {

/// The device's clocks. A run is provided with one.
class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, which the user can set.
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual int UtcOffsetSeconds() const = 0;
    /// Seconds since some fixed moment. It never jumps, and it goes on while the device sleeps.
    virtual double MonotonicSeconds() const = 0;
};

/// The real clocks. Any thread may read them.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    int UtcOffsetSeconds() const override;
    double MonotonicSeconds() const override;
};

} // namespace engine
