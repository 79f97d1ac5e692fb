#include "engine/storage/Prefs.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/FileHeld.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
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

using std::chrono::milliseconds;
using std::chrono::steady_clock;

struct State {
    ~State() {
        Log::Guarded([this] { store.FinishCommit(); });
    }

    PrefsStore& store = Use<PrefsStore>();
    PrefsStore::Values values = store.Load();
    PrefsStore::Changes changes;
    /// What the store is working on.
    PrefsStore::Changes underWay;
    /// On the monotonic clock.
    double underWayBegan = 0;
    Spares<PrefsStore::Values> spareValues;
    Spares<PrefsStore::Changes> spareChanges;
    /// When the first flush that failed since the last success began.
    std::optional<double> failingSince;
    bool keepsFailing = false;
    /// Whether the last flush that failed found the save held by another program.
    bool failedForHold = false;
    /// From the quit on, while a flush waits for another program's hold.
    Action whileHeld;
    /// From the quit on, when no frame is left to take in a flush in the background.
    bool quitting = false;
    /// Until when the flushes of this frame, or of the start or the quit, may wait for another program that holds the
    /// save. A wait for the disk itself is not counted.
    steady_clock::time_point waitsUntil = steady_clock::now() + PrefsStore::FrameWait;
    /// A flush came while the one in the background went on, and was left to follow it.
    bool followUpWanted = false;
};

/// Flushes that fail over a shorter time, as while a backup program reads the save, are not worth a word to the
/// player: the next flush will take what they had to write.
constexpr double LastingFailureSeconds = 5;

RunLocal<State> state;

double Now() {
    return Use<Clock>().MonotonicSeconds();
}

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

/// What is left of the wait.
milliseconds Left() {
    return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(state->waitsUntil - steady_clock::now()));
}

/// A flush that began then has failed. Only a failure that lasts is told, and one before stays in the log.
void Failed(const std::string& reason, double began) {
    bool lasting = false;
    if (!state->failingSince) {
        state->failingSince = began;
    } else if (!state->keepsFailing && began - *state->failingSince >= LastingFailureSeconds) {
        state->keepsFailing = true;
        lasting = true;
    }
    Log::Write(state->keepsFailing ? Log::Level::Notice : Log::Level::Info, "The game could not be saved: {0}", reason);
    if (lasting) {
        Log::Notice("Saving keeps failing; what has not been saved waits in memory");
    }
}

/// On a failure, what was under way counts as changed again, unless it has changed since. `began` is read only then,
/// when it is not given.
template <class Step>
bool Attempt(Step step, std::optional<double> began = std::nullopt) {
    try {
        step();
        return true;
    } catch (const Failure& failure) {
        state->failedForHold = dynamic_cast<const FileHeld*>(&failure) != nullptr;
        Failed(failure.what(), began.value_or(Now()));
        state->changes.merge(state->underWay);
        state->spareChanges.Reclaim(state->underWay);
        return false;
    }
}

void Saved() {
    state->failingSince.reset();
    if (std::exchange(state->keepsFailing, false)) {
        Log::Info("Saving works again");
    }
}

/// Takes in how the flush in the background ended, waiting for it at most `longest`: nothing while it goes on, else
/// whether it succeeded, which it also does when there was none.
std::optional<bool> FinishFlush(milliseconds longest) {
    if (state->underWay.empty()) {
        return true;
    }
    if (!state->store.AwaitCommit(longest)) {
        return std::nullopt;
    }
    const bool succeeded = Attempt([] { state->store.FinishCommit(); }, state->underWayBegan);
    if (succeeded) {
        Saved();
    }
    state->spareChanges.Reclaim(state->underWay);
    return succeeded;
}

/// With nothing under way.
bool StartFlush() {
    state->underWay.swap(state->changes);
    state->underWayBegan = Now();
    return Attempt([] { state->store.BeginCommit(state->underWay); }, state->underWayBegan);
}

/// At the quit: `FinishFlush` within what is left of the wait, which tells the player while it waits for a hold.
std::optional<bool> FinishFlushAtQuit() {
    // A frame's length, so that the window keeps being drawn.
    constexpr milliseconds Step{16};
    while (true) {
        const milliseconds left = Left();
        if (const std::optional<bool> finished = FinishFlush(std::min(left, Step));
            finished || left == milliseconds(0)) {
            return finished;
        }
        if (state->store.WaitsForHold()) {
            Invoke(state->whileHeld);
        }
    }
}

/// At the quit, when a flush comes: all that waits, in the background, so that the player can be told of a hold.
bool FlushAtQuit() {
    if (!FinishFlushAtQuit().has_value()) {
        if (!state->changes.empty()) {
            Failed("the flush before is still waiting to be written", Now());
        }
        return false;
    }
    if (state->changes.empty()) {
        return true;
    }
    if (!StartFlush()) {
        return false;
    }
    state->store.LimitCommit(Left());
    return FinishFlushAtQuit().value_or(false);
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
    if (state->quitting) {
        return FlushAtQuit();
    }
    // With nothing to write, it only takes in how the flush under way ended. At the quit it waits for that one, as
    // what it fails to write is left to this flush.
    if (!FinishFlush(state->changes.empty() ? milliseconds(0) : Left()).has_value()) {
        if (!state->changes.empty()) {
            Failed("the flush before is still waiting to be written", Now());
            state->followUpWanted = true;
        }
        return false;
    }
    if (state->changes.empty()) {
        return true;
    }
    if (!Attempt([] { state->store.Commit(state->changes, Left()); })) {
        // So that it is written once the save can be written again, whether or not another flush comes.
        StartFlush();
        return false;
    }
    Saved();
    state->spareChanges.Reclaim(state->changes);
    return true;
}

bool KeepsFailing() {
    return state->keepsFailing;
}

bool FailsForHold() {
    return state->failedForHold;
}

void BeginFlush() {
    if (state->quitting) {
        // No frame is left to take it in, and the quit waits only so long.
        FlushAtQuit();
    } else if (!FinishFlush(milliseconds(0)).has_value()) {
        state->followUpWanted = true;
    } else if (!state->changes.empty()) {
        StartFlush();
    }
}

void FollowUp() {
    state->waitsUntil = steady_clock::now() + PrefsStore::FrameWait;
    if (!FinishFlush(milliseconds(0)).has_value()) {
        return;
    }
    // Only a flush that was left to follow begins here, so that a failing disk is not kept busy.
    if (std::exchange(state->followUpWanted, false) && !state->changes.empty()) {
        StartFlush();
    }
}

void SetFramesRunning(bool running, Action whileHeld) {
    state->quitting = !running;
    state->whileHeld = std::move(whileHeld);
    state->waitsUntil = steady_clock::now() + (running ? PrefsStore::FrameWait : PrefsStore::QuitWait);
    if (!running && !state->underWay.empty()) {
        state->store.LimitCommit(PrefsStore::QuitWait);
    }
}

} // namespace engine::Prefs
