/*
 * Writes events and user details to the event file while collection is on, and answers the SDK's
 * tasks as `mode` says. Each task first awaits `Answer`, which gives true or false, throws, or
 * stays pending. Remote values can be read only after a fetch has copied them to the active ones.
 */
#include "services/analytics/FileAnalytics.h"

#include "services/analytics/EventFile.h"

#include <nlohmann/json.hpp>

namespace services {

using engine::Task;

Task<Analytics::DependencyStatus> FileAnalytics::CheckAndFixDependencies() {
    const bool available = co_await Answer();
    co_return available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

void FileAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!collecting_) {
        return;
    }
    auto values = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters) {
        // Visiting keeps each value's own type, so numbers stay numbers in the JSON. Of two
        // parameters with one name, the later wins.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    file_.Append("analytics", "event", {{"name", name}, {"parameters", values}});
}

void FileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (collecting_) {
        file_.Append("analytics", "userProperty", {{"name", name}, {"value", value}});
    }
}

void FileAnalytics::SetUserId(const std::string& userId) {
    if (collecting_) {
        file_.Append("analytics", "userId", {{"value", userId}});
    }
}

Task<> FileAnalytics::SetConfigSettings(ConfigSettings settings) {
    // The result is not looked at: `Fail` still stores the settings, and only a throw prevents it.
    co_await Answer();
    configSettings = settings;
}

Task<bool> FileAnalytics::FetchAndActivateConfig() {
    const bool fetched = co_await Answer();
    // Fetching the values that are already active counts as no change.
    if (!fetched || activeConfig_ == remoteConfig) {
        co_return false;
    }
    activeConfig_ = remoteConfig;
    co_return true;
}

std::string FileAnalytics::ConfigValue(const std::string& key) const {
    const auto found = activeConfig_.find(key);
    return found == activeConfig_.end() ? "" : found->second;
}

Task<bool> FileAnalytics::Answer() const {
    co_await engine::NextFrame();
    // The mode is checked again while waiting, so a task begun under `Silent` goes on once the
    // mode changes, and follows the new one.
    co_await engine::WaitUntil([this] { return mode != StandInMode::Silent; });
    if (mode == StandInMode::Throw) {
        throw engine::Failure("The analytics stand-in was set to fail.");
    }
    co_return mode == StandInMode::Answer;
}

} // namespace services
