#pragma once

// Frame time. Scaled time is the game's: it stands still while the time scale is 0. Unscaled time goes on.

#include <cstdint>

namespace engine::Time {

/// The seconds that one physics step simulates.
inline constexpr float FixedStep = 0.02F;

/// Scaled seconds of this frame.
float Delta();
float UnscaledDelta();

/// Scaled seconds since the run began, as of this frame.
double Now();
double UnscaledNow();

std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// How far scaled time has run past the last physics step, as a fraction of a step.
float FixedStepFraction();

// For the frame loop.

/// With `frozen`, scaled time stands still whatever the scale.
void BeginFrame(float unscaledSeconds, bool frozen);
/// True, and one step less is owed, when scaled time owes a physics step.
bool TakeFixedStep();

} // namespace engine::Time
