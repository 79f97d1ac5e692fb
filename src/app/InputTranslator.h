#pragma once

#include "engine/input/InputEvent.h"

#include <SDL_events.h>

#include <optional>

namespace app {

/// Turns a desktop's input into a phone's: the left mouse button is a finger, and Escape is the back key.
class InputTranslator {
public:
    /// SDL counts in points from the top left, the engine in pixels from the lower left.
    void SetWindowSize(engine::Vec2 points, engine::Vec2 pixels);

    /// Nothing for an event that is no input to the game.
    std::optional<engine::InputEvent> Translate(const SDL_Event& event);

private:
    std::optional<engine::InputEvent> FromMotion(const SDL_MouseMotionEvent& motion) const;
    std::optional<engine::InputEvent> FromButton(const SDL_MouseButtonEvent& button) const;
    engine::InputEvent FromFinger(const SDL_TouchFingerEvent& finger, engine::TouchEvent::Kind kind) const;
    std::optional<engine::InputEvent> FromKey(const SDL_KeyboardEvent& key) const;
    engine::InputEvent FromComposition(const char* text);

    engine::Vec2 ToScreen(engine::Vec2 windowFraction) const;

    engine::Vec2 points_{1};
    engine::Vec2 pixels_{1};
    /// Meanwhile the keys belong to the input method.
    bool composing_ = false;
};

} // namespace app
