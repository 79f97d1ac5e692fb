#pragma once

#include "engine/core/Math.h"

namespace engine {

namespace Application {

/// Asks the platform to end the run after this frame.
void Quit();
bool QuitRequested();
/// The same, as a failure: the game cannot go on, and has logged why.
void Abort();
bool IsAborted();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Application

namespace Screen {

/// In pixels.
glm::ivec2 Size();
/// The pixels that no notch or system bar covers. On a desktop that is all of them.
Rect SafeArea();

/// For the platform.
void SetSize(glm::ivec2 size);

} // namespace Screen
} // namespace engine
