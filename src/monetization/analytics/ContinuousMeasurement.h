#pragma once

#include "engine/time/DateTime.h"

/// Measures retention: sends an event, once in an install, when the game is started within a window of time after its
/// first measured start.
class ContinuousMeasurement {
public:
    static constexpr const char* FirstTimeSaveKey = ".FirstTime";
    static constexpr const char* IsFinishSaveKey = ".IsFinish";

    ContinuousMeasurement(int nextHours, int periodHours, const std::string& eventName,
                          const std::optional<std::string>& saveKey = {});
    ContinuousMeasurement(double nextSeconds, double periodSeconds, const std::string& eventName,
                          const std::optional<std::string>& saveKey = {});

    /// Counts this start. It changes nothing while the analytics SDK is off.
    void Measure() const;
    /// Forgets the first start, and that the event was sent.
    void Delete() const;

    /// In local time; the zero date when none is stored.
    engine::DateTime FirstTime() const;
    bool IsFinish() const;

    /// Seconds from the first start to the window, and the window's length. Both of its ends belong to it.
    const double Next;
    const double Period;
    const std::string EventName;
    /// Begins the two stored keys.
    const std::string SaveKey;

private:
    std::optional<engine::DateTime> StoredFirstTime() const;
};
