#include "engine/storage/Prefs.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/PrefsStore.h"

#include <cmath>
#include <utility>
#include <vector>

namespace engine::Prefs {
namespace {

/// Map entries made in advance, so that a number which is stored in mid-play takes nothing from the heap.
template <class Map>
class Spares {
public:
    Spares() {
        constexpr int Count = 128;
        constexpr std::size_t UsualKeyLength = 48;
        for (int i = 0; i < Count; ++i) {
            Map one{{std::string(UsualKeyLength, ' '), {}}};
            Reclaim(one);
        }
    }

    void Assign(Map& map, std::string_view key, typename Map::mapped_type value) {
        if (const auto found = map.find(key); found != map.end()) {
            found->second = std::move(value);
        } else if (entries_.empty()) {
            map.emplace(key, std::move(value));
        } else {
            entries_.back().key() = key;
            entries_.back().mapped() = std::move(value);
            map.insert(std::move(entries_.back()));
            entries_.pop_back();
        }
    }

    /// Empties the map.
    void Reclaim(Map& map) {
        while (!map.empty()) {
            entries_.push_back(map.extract(map.begin()));
        }
    }

private:
    std::vector<typename Map::node_type> entries_;
};

struct State {
    ~State() {
        Log::Guarded([this] { store.FinishCommit(); });
    }

    PrefsStore& store = Use<PrefsStore>();
    PrefsStore::Values values = store.Load();
    PrefsStore::Changes changes;
    /// What the store is working on.
    PrefsStore::Changes underWay;
    Spares<PrefsStore::Values> spareValues;
    Spares<PrefsStore::Changes> spareChanges;
    int failuresInARow = 0;
};

/// A moment's lock by a backup program is not worth a word to the player.
constexpr int FailuresThatKeepOn = 2;

RunLocal<State> state;

template <class T>
const T* Find(std::string_view key) {
    const auto found = state->values.find(key);
    return found == state->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* present = Find<T>(key); present == nullptr || *present != value) {
        state->spareChanges.Assign(state->changes, key, value);
        state->spareValues.Assign(state->values, key, std::move(value));
    }
}

/// On a failure, what was under way counts as changed again, unless it has changed since.
template <class Step>
bool Attempt(Step step) {
    try {
        step();
        return true;
    } catch (const Failure& failure) {
        Log::Notice("The game could not be saved: {0}", failure);
        if (++state->failuresInARow == FailuresThatKeepOn) {
            Log::Notice("Saving keeps failing; what has not been saved waits in memory");
        }
        state->changes.merge(state->underWay);
        state->spareChanges.Reclaim(state->underWay);
        return false;
    }
}

void Saved() {
    if (std::exchange(state->failuresInARow, 0) >= FailuresThatKeepOn) {
        Log::Info("Saving works again");
    }
}

void FinishFlush() {
    if (!state->underWay.empty() && Attempt([] { state->store.FinishCommit(); })) {
        Saved();
    }
    state->spareChanges.Reclaim(state->underWay);
}

} // namespace

bool Has(std::string_view key) {
    return state->values.contains(key);
}

void Delete(std::string_view key) {
    if (const auto found = state->values.find(key); found != state->values.end()) {
        state->spareChanges.Assign(state->changes, key, std::nullopt);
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
    FinishFlush();
    if (state->changes.empty()) {
        return true;
    }
    if (!Attempt([] { state->store.Commit(state->changes); })) {
        return false;
    }
    Saved();
    state->spareChanges.Reclaim(state->changes);
    return true;
}

bool KeepsFailing() {
    return state->failuresInARow >= FailuresThatKeepOn;
}

void BeginFlush() {
    FinishFlush();
    if (!state->changes.empty()) {
        state->underWay.swap(state->changes);
        Attempt([] { state->store.BeginCommit(state->underWay); });
    }
}

} // namespace engine::Prefs
