#pragma once

/// Tells whether the application has started to quit.
class AppQuitWatcher {
public:
    /// The load hook: makes the object that listens for the quit.
    static void Initialize();
    static bool IsAppQuit();
};
