#pragma once

// The state of the input in this frame. Positions are screen pixels from the lower left corner.
//
// The pointer is the first touch, or the mouse when nothing touches. Every press and every release gets a frame of its
// own, however quickly they follow each other.

#include "engine/input/InputEvent.h"

#include <span>

namespace engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger = 0;
    Vec2 position{0};
    Phase phase = Phase::Began;
};

namespace Input {

/// Oldest first. A finger that was lifted in this frame is still listed, as `Ended`.
std::span<const Touch> Touches();
/// While this is off, fingers after the first are ignored. It starts on.
void SetMultiTouch(bool enabled);

Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

bool Pressed(MouseButton button);
bool Held(MouseButton button);
bool Released(MouseButton button);
float Wheel();

bool BackPressed();
/// The same, and hides the press from whoever asks later.
bool TakeBackPress();

std::span<const TextEvent> TextEvents();

// For the platform and the frame loop.

void Queue(InputEvent event);
void BeginFrame();

} // namespace Input
} // namespace engine
