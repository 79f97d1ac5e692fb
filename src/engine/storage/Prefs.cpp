#include "engine/storage/Prefs.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/PrefsStore.h"

#include <cmath>

namespace engine::Prefs {
namespace {

struct State {
    PrefsStore::Values values = Use<PrefsStore>().Load();
    PrefsStore::Changes changes;
};

RunLocal<State> state;

template <class T>
const T* Find(std::string_view key) {
    const auto found = state->values.find(key);
    return found == state->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class Map, class Value>
void Assign(Map& map, std::string_view key, Value value) {
    if (const auto found = map.find(key); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(key, std::move(value));
    }
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* present = Find<T>(key); present == nullptr || *present != value) {
        Assign(state->changes, key, value);
        Assign(state->values, key, std::move(value));
    }
}

} // namespace

bool Has(std::string_view key) {
    return state->values.contains(key);
}

void Delete(std::string_view key) {
    if (const auto found = state->values.find(key); found != state->values.end()) {
        Assign(state->changes, key, std::nullopt);
        state->values.erase(found);
    }
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<float>(key);
    return value != nullptr && std::isfinite(*value) ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

std::string_view ViewString(std::string_view key) {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string_view();
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool Flush() {
    if (state->changes.empty()) {
        return true;
    }
    try {
        Use<PrefsStore>().Commit(state->changes);
    } catch (const Failure& failure) {
        Log::Notice("The game could not be saved: {0}", failure);
        return false;
    }
    state->changes.clear();
    return true;
}

} // namespace engine::Prefs
