#pragma once

#include "services/StandInMode.h"
#include "services/analytics/Analytics.h"

#include <map>

namespace services {

class EventFile;

/// The desktop's analytics service: events go to a file, and nothing leaves the machine.
class FileAnalytics final : public Analytics {
public:
    explicit FileAnalytics(const EventFile& file) : file_(file) {}

    engine::Task<DependencyStatus> CheckAndFixDependencies() override;

    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;

    engine::Task<> SetConfigSettings(ConfigSettings settings) override;
    engine::Task<bool> FetchAndActivateConfig() override;
    std::string ConfigValue(const std::string& key) const override;

    /// Holds for all the tasks. To fail is to find the dependencies unavailable, and to fetch nothing.
    StandInMode mode = StandInMode::Answer;
    /// What the next fetch finds.
    std::map<std::string, std::string> remoteConfig;
    ConfigSettings configSettings;

private:
    /// False when the answer is to be a failure.
    engine::Task<bool> Answer() const;

    const EventFile& file_;
    bool collecting_ = false;
    std::map<std::string, std::string> activeConfig_;
};

} // namespace services
