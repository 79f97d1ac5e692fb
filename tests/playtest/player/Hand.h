#pragma once

#include "engine/Prelude.h"

namespace playtest {

/// One finger on the screen. Each call is one frame of it, and queues the touch for the coming frame.
class Hand {
public:
    bool IsDown() const { return down_; }
    bool IsSweeping() const { return sweepFrame_ < sweepFrames_; }
    Vec2 Position() const { return position_; }

    /// Moves towards a screen point no faster than so many screen heights a second, touching down first if need be.
    void Reach(Vec2 target, float speed);
    void Press();
    void Lift();

    /// Begins a movement that speeds up and slows down again; `Sweep` plays its frames.
    void BeginSweep(Vec2 by, int frames);
    /// So many frames at the least, or more, so that the finger's top speed stays within so many screen heights a
    /// second.
    static int SweepFrames(Vec2 by, int frames, float topSpeed);
    void Sweep();

private:
    void MoveTo(Vec2 position);

    bool down_ = false;
    Vec2 position_{0};
    Vec2 sweepFrom_{0};
    Vec2 sweepBy_{0};
    int sweepFrame_ = 0;
    int sweepFrames_ = 0;
};

} // namespace playtest
