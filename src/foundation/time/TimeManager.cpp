/*
 * Tells the time as the last accepted server time plus the seconds counted since by a monotonic
 * stopwatch. `InitializeServerDateTime` has to succeed first; until then callers get the device's
 * time, which follows a rule of its own for Thai devices.
 */
#include "foundation/time/TimeManager.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/time/Clock.h"
#include "services/device/Device.h"

namespace Kitebase::Utility {

using engine::DateTime;

namespace {

constexpr double ThaiUtcOffsetHours = 7;

class Stopwatch {
public:
    void Restart() { startedAt_ = Now(); }
    /// 0 until it is first started.
    double Seconds() const { return startedAt_ ? Now() - *startedAt_ : 0; }

private:
    static double Now() { return engine::Use<engine::Clock>().MonotonicSeconds(); }

    std::optional<double> startedAt_;
};

struct State {
    bool IsInitialized = false;
    DateTime StartDatabaseTime = DateTime::Now();
    Stopwatch ElapsedSW;
};

engine::RunLocal<State> state;

} // namespace

void TimeManager::InitializeServerDateTime(DateTime dateTime) {
    // Refused before the state is touched, so a time accepted earlier keeps running.
    if (dateTime == DateTime()) {
        engine::Log::Error("InitializeServerDateTime: サーバー時刻が不正");
        return;
    }
    state->StartDatabaseTime = dateTime;
    state->ElapsedSW.Restart();
    state->IsInitialized = true;
}

bool TimeManager::IsInitialized() {
    return state->IsInitialized;
}

void TimeManager::SetIsInitialized(bool initialized) {
    // Moves the flag alone. The stored time and stopwatch carry on, so clearing it switches
    // callers to device time and setting it again returns them to the server's count.
    state->IsInitialized = initialized;
}

DateTime TimeManager::GetServerDateTime() {
    if (!IsInitialized()) {
        engine::Log::Error("サーバー時間を取得できていないため端末時間を表示");
        return GetLocalDateTime();
    }
    // A server time of 12:00:00 accepted 90 seconds ago gives 12:01:30.
    return state->StartDatabaseTime.AddSeconds(state->ElapsedSW.Seconds());
}

DateTime TimeManager::GetLocalDateTime() {
    try {
        return StandardDateTime();
    } catch (const std::exception& error) {
        engine::Log::Error("{0}", error);
        return DateTime::Now();
    }
}

DateTime TimeManager::StandardDateTime() {
    const bool thai = engine::Use<services::Device>().Language() == services::SystemLanguage::Thai;
    // Starting from UTC leaves the device's time zone out of it: 20:00 UTC is 03:00 the next day.
    return thai ? DateTime::UtcNow().AddHours(ThaiUtcOffsetHours) : DateTime::Now();
}

} // namespace Kitebase::Utility
