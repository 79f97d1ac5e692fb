/*
 * Keeps the scene catalogue and at most one pending load, and hands searches and visits to the
 * current `World`. `Load` only records an index; `LoadRequested` later clears the old scene,
 * builds the new one and then notifies the live components.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <optional>

namespace engine::Scene {
namespace {

struct State {
    std::vector<Blueprint> catalogue;
    int active = -1;
    std::optional<int> requested;
};

RunLocal<State> state;

} // namespace

void Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(state->catalogue)) {
        Log::Error("There is no scene {0}.", buildIndex);
        return;
    }
    // A later request replaces an earlier one that is still pending.
    state->requested = buildIndex;
}

void Load(std::string_view name) {
    const std::vector<Blueprint>& scenes = state->catalogue;
    const auto found =
        std::find_if(scenes.begin(), scenes.end(), [name](const Blueprint& scene) { return scene.name == name; });
    if (found == scenes.end()) {
        Log::Error("There is no scene \"{0}\".", name);
        return;
    }
    state->requested = static_cast<int>(found - scenes.begin());
}

int ActiveIndex() {
    return state->active;
}

std::string ActiveName() {
    return state->active < 0 ? "" : state->catalogue[state->active].name;
}

void Visit(const std::function<void(Node)>& visitor) {
    World::Current().Visit(visitor);
}

Node FindNode(std::string_view name) {
    Node found;
    // The visit cannot stop early, so it walks every node but keeps the first match. Kept objects
    // are visited before the scene's.
    Visit([&](Node node) { found = !found && node.Name() == name ? node : found; });
    return found;
}

void SendMessage(std::string_view objectName, std::string_view method, std::string_view text) {
    const Node node = FindNode(objectName);
    // The handle and the list are read again on each pass, because a handler may add components.
    for (std::size_t i = 0; node && i < node.Components().size(); ++i) {
        Log::Guarded([&] { node.Components()[i]->OnMessage(method, text); });
    }
}

void SetExclusive(Node node) {
    World::Current().exclusive = node;
}

bool HasExclusive() {
    const Node node = World::Current().exclusive;
    // A destroyed node reads as empty, so the pause ends with it.
    return node && node.IsActiveInHierarchy();
}

std::uint64_t detail::Version() {
    return World::Current().Version();
}

std::span<Component* const> detail::LiveComponents() {
    return World::Current().LiveComponents();
}

void SetCatalogue(std::vector<Blueprint> scenes) {
    state->catalogue = std::move(scenes);
}

bool LoadRequested() {
    if (!state->requested) {
        return false;
    }
    World& world = World::Current();
    world.Clear(false);
    // Taken after clearing, so a `Load` from an `OnDestroy` still counts, and before building, so
    // one made while the new scene wakes waits for the next call.
    state->active = *std::exchange(state->requested, std::nullopt);
    state->catalogue[state->active].Instantiate();
    world.Broadcast([](Component& component) { component.OnSceneLoaded(); });
    return true;
}

} // namespace engine::Scene
