/*
 * Turns elapsed time into a number of frames to play.
 */
#include "app/FramePacer.h"

namespace app {

int FramePacer::TakeDueFrames(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    int frames = 0;
    for (; due_ <= now && frames < MostFramesAtOnce; ++frames) {
        due_ += period;
    }
    // Still late after the most frames at once, so the remaining lateness is dropped.
    if (due_ <= now) {
        due_ = now + period;
    }
    return frames;
}

} // namespace app
