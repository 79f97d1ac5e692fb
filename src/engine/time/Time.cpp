/*
 * Keeps the run's scaled and unscaled time, and the scaled time still owed to physics. BeginFrame
 * updates all of it once a frame; TakeFixedStep is then called until it returns false, which
 * leaves FixedStepFraction below 1.
 */
#include "engine/time/Time.h"

#include "engine/core/RunLocal.h"

#include <algorithm>

namespace engine::Time {
namespace {

/// After a stall the game slows down rather than leaps.
constexpr float LongestScaledFrame = 0.1F;

struct State {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double owedToPhysics = 0;
    std::int64_t frameCount = 0;
};

RunLocal<State> state;

} // namespace

float Delta() {
    return state->delta;
}

float UnscaledDelta() {
    return state->unscaledDelta;
}

double Now() {
    return state->now;
}

double UnscaledNow() {
    return state->unscaledNow;
}

std::int64_t FrameCount() {
    return state->frameCount;
}

float Scale() {
    return state->scale;
}

void SetScale(float scale) {
    // A negative scale would run the game backwards, so it counts as 0.
    state->scale = std::max(scale, 0.0F);
}

float FixedStepFraction() {
    return static_cast<float>(state->owedToPhysics / FixedStep);
}

void BeginFrame(float unscaledSeconds, bool frozen) {
    State& time = *state;
    ++time.frameCount;
    time.unscaledDelta = unscaledSeconds;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 gives 0.2 s.
    time.delta = frozen ? 0 : std::min(unscaledSeconds, LongestScaledFrame) * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    time.owedToPhysics += time.delta;
}

bool TakeFixedStep() {
    // What remains carries over: 0.05 s owed gives two steps and leaves about 0.01 s.
    if (state->owedToPhysics < FixedStep) {
        return false;
    }
    state->owedToPhysics -= FixedStep;
    return true;
}

} // namespace engine::Time
