/*
 * Keeps notifications as lines of JSON in a file, where `Send` adds one and `CancelAll` removes
 * the file with all of them. A channel has to be registered before anything is sent on it.
 */
#include "services/notifications/DesktopNotifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace services {

void DesktopNotifications::Send(const Notification& notification, std::string_view channelId) {
    const auto channel =
        std::find_if(channels_.begin(), channels_.end(), [&](const Channel& each) { return each.id == channelId; });
    // Thrown before the file is opened, so a wrong channel leaves no line behind.
    if (channel == channels_.end()) {
        throw std::logic_error("a notification was sent on a channel that is not registered");
    }
    // The time is when the notification is due, not when it was sent.
    const nlohmann::ordered_json line{{"time", notification.fireTime.ToString()},
                                      {"title", notification.title},
                                      {"text", notification.text},
                                      {"channel", channel->id},
                                      {"importance", channel->importance},
                                      {"badge", notification.badgeNumber},
                                      {"icon", notification.smallIcon}};
    std::ofstream(path_, std::ios::app) << line << '\n';
}

void DesktopNotifications::CancelAll() {
    // With an error code, `remove` reports a failure there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace services
