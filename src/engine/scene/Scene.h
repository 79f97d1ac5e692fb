#pragma once

// The loaded scene, and the objects kept from earlier ones.

#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Scene {

/// Replaces the scene at the end of this frame. An unknown scene is logged and loads nothing.
void Load(int buildIndex);
void Load(std::string_view name);

/// -1 and the empty text before the first load.
int ActiveIndex();
std::string ActiveName();

/// Every object, active or not, in hierarchy order.
void Visit(const std::function<void(Node)>& visitor);

/// The first object of that name, or empty.
Node FindNode(std::string_view name);

/// The first component of the type, active or not, or empty. It searches everything, so keep the result.
template <class T>
Ref<T> Find() {
    Ref<T> found;
    Visit([&found](Node node) { found = found ? found : node.Get<T>(); });
    return found;
}

/// Calls `OnMessage` on the named object's components; nothing happens when there is no such object.
void SendMessage(std::string_view objectName, std::string_view method, std::string_view text);

/// While this node is active it alone gets frame callbacks and scaled time stands still: the game is paused beneath it.
void SetExclusive(Node node);
bool HasExclusive();

namespace detail {
std::uint64_t Version();
std::span<Component* const> LiveComponents();
} // namespace detail

/// The live components of one type in hierarchy order, for the engine's systems. Cheap while nothing changes. The list
/// is valid until the next call for the same type; a walk that runs game code must test `IsLive` as it goes.
template <class T>
std::span<T* const> Live() {
    struct Cache {
        std::uint64_t version = 0;
        std::vector<T*> components;
    };
    static RunLocal<Cache> cache;
    if (cache->version != detail::Version()) {
        cache->version = detail::Version();
        cache->components.clear();
        for (Component* component : detail::LiveComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) {
                cache->components.push_back(match);
            }
        }
    }
    return cache->components;
}

// For the frame loop.

/// The scenes in the order of their build indexes.
void SetCatalogue(std::vector<Blueprint> scenes);
/// Builds the requested scene and wakes it; false when none was requested.
bool LoadRequested();

} // namespace engine::Scene
