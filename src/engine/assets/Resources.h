#pragma once

// Assets that game code asks for by path: templates, animations, tables, settings.
//
// The game registers how each one is made; it is made on its first `Load` and kept for the run.
//
//     Resources::Register<Blueprint>("LoadingManager", [] { return Blueprint{"LoadingManager", BuildLoading}; });
//     Node copy = Resources::Load<Blueprint>("LoadingManager")->Instantiate();

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine::Resources {
namespace detail {

void Register(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Load(std::string_view path, std::type_index type);

} // namespace detail

/// `make` returns a `T` or a shared pointer to one. Registering a path again replaces what it had.
template <class T, class Make>
void Register(std::string_view path, Make make) {
    detail::Register(std::string(path), typeid(T), [make = std::move(make)]() -> std::shared_ptr<T> {
        if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>) {
            return make();
        } else {
            return std::make_shared<T>(make());
        }
    });
}

/// Null when the path holds no asset of exactly this type.
template <class T>
std::shared_ptr<T> Find(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Load(path, typeid(T)));
}

[[noreturn]] void ThrowMissing(std::string_view path);

/// Throws when the path holds no asset of exactly this type.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    std::shared_ptr<T> asset = Find<T>(path);
    if (!asset) {
        ThrowMissing(path);
    }
    return asset;
}

} // namespace engine::Resources
