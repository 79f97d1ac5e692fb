#pragma once

#include "engine/time/DateTime.h"

namespace Kitebase::Utility {

/// The server's clock, carried forward between replies by a counter that setting the device's clock cannot move.
class TimeManager {
public:
    /// Refuses the zero date.
    static void InitializeServerDateTime(engine::DateTime dateTime);
    /// Whether a server time has been accepted in this run.
    static bool IsInitialized();
    static void SetIsInitialized(bool initialized);

    /// Until a server time has been accepted, this logs an error and gives the device time.
    static engine::DateTime GetServerDateTime();

    /// `StandardDateTime`, or the plain local time if that fails.
    static engine::DateTime GetLocalDateTime();
    /// The local time, except on a Thai device, where it is UTC+7 whatever the time zone.
    static engine::DateTime StandardDateTime();
};

} // namespace Kitebase::Utility
