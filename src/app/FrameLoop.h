#pragma once

#include "app/FramePacer.h"
#include "app/InputTranslator.h"

#include <functional>
#include <vector>

namespace engine {
class Renderer;
class Run;
} // namespace engine

namespace app {

class Window;

/// Feeds a launched run with the window's events and with frames, and shows it. Minimising the window pauses the run.
class FrameLoop {
public:
    /// From then on, SIGINT and SIGTERM end the next or the current play, of whichever loop.
    static void CatchQuitSignals();

    FrameLoop(engine::Run& run, Window& window, engine::Renderer& renderer);

    /// Returns when the game quits, the window is closed, or SIGINT or SIGTERM arrives.
    void Play();
    /// The same, but also once the condition holds, which it tests before each turn; true only then.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done);
    /// Waits for the next frame to fall due, takes the events, and plays and draws; or idles while minimised.
    void Turn();

private:
    void PlayDueFrames();
    void Idle();
    void PollEvents();
    void OnWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);

    engine::Run& run_;
    Window& window_;
    engine::Renderer& renderer_;
    FramePacer pacer_{FramePacer::Clock::now()};
    InputTranslator translator_;
    /// What has come since the last frame.
    std::vector<engine::InputEvent> input_;
    bool paused_ = false;
};

} // namespace app
