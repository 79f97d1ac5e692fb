#include "monetization/analytics/ContinuousMeasurement.h"

#include "engine/storage/Prefs.h"
#include "monetization/analytics/FirebaseManager.h"

using engine::DateTime;
namespace Prefs = engine::Prefs;

namespace {

constexpr double SecondsPerHour = 3'600;

} // namespace

ContinuousMeasurement::ContinuousMeasurement(int nextHours, int periodHours, const std::string& eventName,
                                             const std::optional<std::string>& saveKey)
    : ContinuousMeasurement(nextHours * SecondsPerHour, periodHours * SecondsPerHour, eventName, saveKey) {}

ContinuousMeasurement::ContinuousMeasurement(double nextSeconds, double periodSeconds, const std::string& eventName,
                                             const std::optional<std::string>& saveKey)
    : Next(nextSeconds), Period(periodSeconds), EventName(eventName), SaveKey(saveKey.value_or(eventName)) {}

void ContinuousMeasurement::Measure() const {
    if (!FirebaseManager::IsInitialized() || IsFinish()) {
        return;
    }
    const DateTime now = DateTime::Now();
    if (!StoredFirstTime()) {
        Prefs::SetString(SaveKey + FirstTimeSaveKey, std::to_string(now.Ticks()));
        Prefs::Flush();
    }
    const DateTime windowStart = FirstTime().AddSeconds(Next);
    if (windowStart <= now && now <= windowStart.AddSeconds(Period)) {
        FirebaseManager::Analytics::SendEvent(EventName);
        Prefs::SetInt(SaveKey + IsFinishSaveKey, 1);
        Prefs::Flush();
    }
}

void ContinuousMeasurement::Delete() const {
    Prefs::Delete(SaveKey + FirstTimeSaveKey);
    Prefs::Delete(SaveKey + IsFinishSaveKey);
    Prefs::Flush();
}

DateTime ContinuousMeasurement::FirstTime() const {
    return StoredFirstTime().value_or(DateTime());
}

bool ContinuousMeasurement::IsFinish() const {
    return Prefs::GetInt(SaveKey + IsFinishSaveKey) == 1;
}

std::optional<DateTime> ContinuousMeasurement::StoredFirstTime() const {
    return DateTime::ParseTicks(Prefs::ViewString(SaveKey + FirstTimeSaveKey));
}
