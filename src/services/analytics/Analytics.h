#pragma once

#include "engine/task/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

/// The analytics SDK, with its remote configuration. A run is provided with one. Its tasks end on a later frame; each
/// may fail with `engine::Failure`, or never end.
class Analytics {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdating, UnavailableOther };

    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    struct ConfigSettings {
        int fetchTimeoutMilliseconds = 0;
        int minimumFetchIntervalMilliseconds = 0;
    };

    // The SDK's standard events.
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";

    virtual ~Analytics() = default;

    virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;

    /// Nothing is recorded until this is on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual engine::Task<> SetConfigSettings(ConfigSettings settings) = 0;
    /// True when new values were activated.
    virtual engine::Task<bool> FetchAndActivateConfig() = 0;
    /// Empty for a key that has no active value.
    virtual std::string ConfigValue(const std::string& key) const = 0;
};

/// The enumerator's own name.
std::string_view NameOf(Analytics::DependencyStatus status);

} // namespace services
