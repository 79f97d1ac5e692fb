/*
 * Puts the platform's objects and the assembly's own services where the engine looks them up by
 * type, then sets the server address and registers the scenes' resources.
 */
#include "app/Assembly.h"

#include "engine/core/RunLocal.h"
#include "scenes/Program.h"
#include "server/Url.h"

namespace app {

// Members are built in the order the class declares them, so eventFile exists before attribution
// and analytics, which are made from it.
Assembly::Assembly(const Platform& platform)
    : eventFile(platform.dataFolder + "/events.jsonl"), store(platform.dataFolder), notifications(platform.dataFolder) {
    engine::Provide<engine::Clock>(platform.clock);
    engine::Provide<engine::PrefsStore>(platform.save);
    engine::Provide<engine::AudioDevice>(platform.audio);
    engine::Provide<engine::HttpClient>(platform.http);
    engine::Provide<services::Device>(platform.device);
    engine::Provide<services::EventFile>(eventFile);
    engine::Provide<services::Attribution>(attribution);
    engine::Provide<services::Analytics>(analytics);
    engine::Provide<services::AdNetwork>(ads);
    engine::Provide<services::ReferrerPlugin>(referrer);
    engine::Provide<services::Store>(store);
    engine::Provide<services::Notifications>(notifications);

    Url::Register({.production = platform.serverUrl});
    scenes::RegisterResources();
}

} // namespace app
