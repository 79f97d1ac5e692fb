/*
 * Gives out the server's domain from a Url resource: Register stores the environment in a loader,
 * which builds the Url when Instance asks for it.
 */
#include "server/Url.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Settings.h"

namespace {

constexpr const char* ResourcePath = "Url";

} // namespace

engine::RunLocal<std::weak_ptr<Url>> Url::_instance;

Url::Environment Url::ReadSettings() {
    const engine::Settings settings(ResourcePath);
    return {settings.GetBool("isTesting"), settings.GetString("production"), settings.GetString("test")};
}

void Url::Register(Environment main) {
    engine::Resources::Register<Url>(ResourcePath, [main = std::move(main)] { return Url{main}; });
}

std::shared_ptr<Url> Url::Instance() {
    // Only a weak pointer is kept here, so a Url that has been released is loaded again.
    if (_instance->expired()) {
        *_instance = engine::Resources::Load<Url>(ResourcePath);
    }
    return _instance->lock();
}

std::string Url::Main() {
    return Instance()->_main.Domain();
}
