#pragma once

// One run of a game, from launch to quit. There is one at a time.
//
// The platform, or a test, makes the run, provides it with a `Clock`, a `PrefsStore`, an `HttpClient`, an `AudioDevice`
// and whatever else the game uses, launches it, and then feeds it input and frames. Drawing is a separate matter: a
// run without a renderer plays just the same.

#include "engine/core/Action.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class Run {
public:
    struct Program {
        /// In the order of their build indexes.
        std::vector<Blueprint> scenes;
        /// Run once, when the first scene has loaded and before its components start.
        std::vector<Action> loadHooks;
        int firstScene = 0;
    };

    Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    /// Destroys every object, task and per-run static. Without a `Quit` before it, this is like the process being
    /// killed: nothing more is saved.
    ~Run();

    void Launch(Program program);
    void Frame(float unscaledSeconds);

    /// Pausing also flushes the stored settings.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the components, then flushes the stored settings, waiting a while if another program holds the save; for
    /// as long as it does, `whileHeld` is called about once a frame's time.
    void Quit(const Action& whileHeld = {});

private:
    bool paused_ = false;
    bool focused_ = true;
};

} // namespace engine
