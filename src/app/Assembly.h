#pragma once

#include "services/ads/TestAdNetwork.h"
#include "services/analytics/EventFile.h"
#include "services/analytics/FileAnalytics.h"
#include "services/analytics/FileAttribution.h"
#include "services/notifications/DesktopNotifications.h"
#include "services/referrer/DesktopReferrerPlugin.h"
#include "services/store/TestStore.h"

#include <string>

namespace engine {
class AudioDevice;
class Clock;
class HttpClient;
class PrefsStore;
} // namespace engine

namespace services {
class Device;
}

namespace app {

/// Equips a new run with all that the game uses, in the same way for the player and for the tests. It owns the
/// stand-ins for the outside services, and so must outlive the run.
class Assembly {
public:
    /// What differs between a desktop and a test.
    struct Platform {
        engine::Clock& clock;
        engine::PrefsStore& save;
        engine::AudioDevice& audio;
        engine::HttpClient& http;
        services::Device& device;
        std::string dataFolder;
        std::string serverUrl;
    };

    explicit Assembly(const Platform& platform);

    services::EventFile eventFile;
    services::FileAttribution attribution{eventFile};
    services::FileAnalytics analytics{eventFile};
    services::TestAdNetwork ads;
    services::DesktopReferrerPlugin referrer;
    services::TestStore store;
    services::DesktopNotifications notifications;
};

} // namespace app
