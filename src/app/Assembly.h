#pragma once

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
};

} // namespace app
