/*
 * Drives a launched run turn by turn: sleep until a frame is due, empty SDL's queue, then play the
 * due frames and draw once, or idle while paused. Polling gathers translated input in input_, and
 * the frames of the same turn share it out. A quit request or a signal is noticed between turns.
 */
#include "app/FrameLoop.h"

#include "app/Window.h"
#include "engine/Run.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace app {
namespace {

namespace Application = engine::Application;

/// How long a minimised game may take to notice a signal.
constexpr int IdleMilliseconds = 200;

// Atomic because a signal handler sets it, and shared by every loop, so a signal that comes before
// a loop starts still ends it.
std::atomic<bool> signalled = false;

} // namespace

void FrameLoop::CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        static_cast<void>(std::signal(signal, [](int) { signalled = true; }));
    }
}

FrameLoop::FrameLoop(engine::Run& run, Window& window, engine::Renderer& renderer)
    : run_(run), window_(window), renderer_(renderer) {}

void FrameLoop::Play() {
    engine::Log::Info("Running on the {0} display driver", SDL_GetCurrentVideoDriver());
    static_cast<void>(PlayUntil({}));
}

bool FrameLoop::PlayUntil(const std::function<bool()>& done) {
    CatchQuitSignals();
    // The exchange clears the flag as it ends the loop, so that one signal does not also end a
    // later loop. Both tests come before the condition, so a quit wins when the condition holds
    // too.
    while (!Application::QuitRequested() && !signalled.exchange(false)) {
        if (done && done()) {
            return true;
        }
        Turn();
    }
    return false;
}

void FrameLoop::Turn() {
    std::this_thread::sleep_until(pacer_.NextFrameDue());
    PollEvents();
    paused_ ? Idle() : PlayDueFrames();
}

void FrameLoop::PlayDueFrames() {
    const int rate = Application::TargetFrameRate();
    const int frames = pacer_.TakeDueFrames(FramePacer::Clock::now(), rate);
    engine::Screen::SetSize(window_.PixelSize());

    auto next = input_.begin();
    // The shares round up and the last frame takes what remains: 7 events over 3 frames go out as
    // 3, 2 and 2.
    for (int framesLeft = frames; framesLeft > 0 && !Application::QuitRequested(); --framesLeft) {
        // Each frame gets its share, or a steady drag would read as a swing of twice the speed and then a halt.
        const auto share = (input_.end() - next + framesLeft - 1) / framesLeft;
        for (const auto end = next + share; next != end; ++next) {
            engine::Input::Queue(std::move(*next));
        }
        run_.Frame(1.0F / static_cast<float>(rate));
    }
    // When no frame was due, or the game quit midway, next stops short of the end, and the events
    // not yet queued are kept.
    input_.erase(input_.begin(), next);

    if (!Application::QuitRequested()) {
        window_.SetTextInputArea(engine::ui::TextInputArea());
        renderer_.Draw();
        window_.Present();
    }
}

void FrameLoop::Idle() {
    // Given no event to fill, SDL leaves what arrives in its queue, where the next turn's
    // PollEvents finds it.
    SDL_WaitEventTimeout(nullptr, IdleMilliseconds);
    // Starting the pacer anew keeps the idle time from being made up with extra frames.
    pacer_ = FramePacer(FramePacer::Clock::now());
}

void FrameLoop::PollEvents() {
    // Before the events, as mouse positions are scaled by these sizes.
    translator_.SetWindowSize(window_.PointSize(), window_.PixelSize());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window);
        } else if (std::optional<engine::InputEvent> input = translator_.Translate(event)) {
            input_.push_back(std::move(*input));
        }
    }
}

void FrameLoop::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return run_.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return run_.SetFocused(false);
    default:
        return;
    }
}

void FrameLoop::SetPaused(bool paused) {
    paused_ = paused;
    run_.SetPaused(paused);
}

} // namespace app
