#pragma once

#include "engine/time/DateTime.h"

#include <string>
#include <string_view>

namespace services {

/// The device's local notifications. What is scheduled stays with the platform until it fires or is cancelled.
class Notifications {
public:
    enum class Importance { Low = 2, Default = 3, High = 4 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
        bool showsBadge = false;
        bool lights = false;
        bool vibrates = false;
        bool bypassesDoNotDisturb = false;
    };

    struct Notification {
        std::string title;
        std::string text;
        /// In the device's local time.
        engine::DateTime fireTime;
        int badgeNumber = 0;
        std::string smallIcon;
        std::string largeIcon;
    };

    virtual ~Notifications() = default;

    /// How many notifications an application may have scheduled at once.
    virtual int MostScheduled() const = 0;

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAll() = 0;
};

} // namespace services
