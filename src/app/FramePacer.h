#pragma once

#include <chrono>

namespace app {

/// Keeps the game's frames at a fixed rate, whatever the display's. Swings, fades and chases count frames, so every
/// frame stands for the same time, and lateness is made up with extra frames that are not drawn.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Time lost beyond this many frames is let go: the game holds still through a stall instead of leaping over it.
    static constexpr int MostFramesAtOnce = 4;

    explicit FramePacer(Clock::time_point start) : due_(start) {}

    Clock::time_point NextFrameDue() const { return due_; }
    /// How many frames to play now.
    int TakeDueFrames(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point due_;
};

} // namespace app
