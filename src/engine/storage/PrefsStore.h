#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// Where the stored settings lie between runs. A run is provided with one, and game code reaches it through `Prefs`.
class PrefsStore {
public:
    /// How long a frame may wait in all for another program that holds the stored settings: long enough for a backup to
    /// read a small file, short enough to be but a stutter. The start waits no longer before the first frame.
    static constexpr std::chrono::milliseconds FrameWait{250};
    /// How long the quit may wait in all for such a program, also for a commit in the background that it finds under
    /// way: eight and a half seconds, so that the quit ends within ten with all that the game does to close, which on
    /// a busy machine, with the sanitizers' checks at the exit, took up to 1.3 s.
    static constexpr std::chrono::milliseconds QuitWait{8500};

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// A key without a value is to be deleted.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    virtual ~PrefsStore() = default;

    virtual Values Load() = 0;
    /// Makes all the changes durable, or throws `Failure` and makes none. It waits at most `longest` for another
    /// program that holds the store.
    virtual void Commit(const Changes& changes, std::chrono::milliseconds longest) = 0;

    /// `Commit` in two halves, between which a slow store works on its own. Either may throw. In between, the changes
    /// must stay as they are and nothing else may be asked of the store.
    virtual void BeginCommit(const Changes& changes) { Commit(changes, FrameWait); }
    virtual void FinishCommit() {}
    /// Waits at most that long for the work between the halves. True when `FinishCommit` would not wait.
    virtual bool AwaitCommit(std::chrono::milliseconds /*longest*/) { return true; }
    /// From now on, the work between the halves waits at most that long for another program that holds the store. It
    /// may be asked while that work goes on.
    virtual void LimitCommit(std::chrono::milliseconds /*longest*/) {}
    /// Whether a commit waits at this moment for another program that holds the store. It may be asked while the work
    /// between the halves goes on.
    virtual bool WaitsForHold() const { return false; }
};

} // namespace engine
