#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine {

namespace Application {

/// Asks the platform to end the run after this frame.
void Quit();
bool QuitRequested();
/// Asks it to end the run and report that the game cannot go on. The first reason counts.
void Abort(std::string reason);
const std::optional<std::string>& AbortReason();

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
