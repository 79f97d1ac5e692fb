#pragma once

#include "services/notifications/Notifications.h"

#include <vector>

namespace services {

/// Keeps the schedule in the data folder, one JSON line for each notification, and delivers nothing.
class DesktopNotifications final : public Notifications {
public:
    explicit DesktopNotifications(const std::string& dataFolder) : path_(dataFolder + "/reminders.jsonl") {}

    /// Android's limit.
    int MostScheduled() const override { return 500; }

    void RegisterChannel(const Channel& channel) override { channels_.push_back(channel); }
    /// Throws when the channel was not registered. A schedule that cannot be written is lost, as it would be anyway.
    void Send(const Notification& notification, std::string_view channelId) override;
    void CancelAll() override;

private:
    std::string path_;
    std::vector<Channel> channels_;
};

} // namespace services
