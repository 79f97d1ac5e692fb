/*
 * Answers the request for the install referrer without a store: a wrong call throws at once, and
 * an accepted one posts its message for later.
 */
#include "services/referrer/DesktopReferrerPlugin.h"

#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"

namespace services {

void DesktopReferrerPlugin::CallStatic(std::string_view className, std::string_view method,
                                       const std::string& receiverName, const std::string& receiverMethod) {
    if (mode == StandInMode::Throw || className != ClassName || method != GetReferrer) {
        throw engine::Failure(engine::Format("There is no method {0}.{1}.", className, method));
    }
    if (mode != StandInMode::Silent) {
        const std::string message = mode == StandInMode::Answer ? answer : "";
        // The names are captured by copy, because the caller's strings may be gone when this runs.
        engine::Post([=] { engine::Scene::SendMessage(receiverName, receiverMethod, message); });
    }
}

} // namespace services
