#pragma once

#include "engine/core/Math.h"

#include <string>
#include <variant>

namespace engine {

// What the platform, or a test, tells a run. Positions are screen pixels from the lower left corner.

/// A finger. The left mouse button counts as finger 0.
struct TouchEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Down;
    Vec2 position{0};
    int finger = 0;
};

/// The mouse moved with its left button up.
struct HoverEvent {
    Vec2 position{0};
};

enum class MouseButton { Right, Middle };

struct MouseButtonEvent {
    MouseButton button = MouseButton::Right;
    bool down = true;
};

struct WheelEvent {
    /// Positive is away from the user.
    float notches = 0;
};

struct BackKeyEvent {};

/// Typing, for the input field that has the focus.
struct TextEvent {
    enum class Kind {
        /// Typed, pasted or committed text.
        Insert,
        /// The input method's unfinished text; it replaces the one before.
        Compose,
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Submit,
    };

    Kind kind = Kind::Insert;
    std::string text;
};

using InputEvent = std::variant<TouchEvent, HoverEvent, MouseButtonEvent, WheelEvent, BackKeyEvent, TextEvent>;

} // namespace engine
