/*
 * Turns SDL's events into the engine's, or into nothing where none fits. The left mouse button and
 * the fingers both become touches, while keys and typed text become text events or the back key.
 * Positions pass through ToScreen as fractions of the window, measured against the sizes last
 * given to SetWindowSize. Text events set composing_, which decides whether later key presses
 * count.
 */
#include "app/InputTranslator.h"

#include <SDL_clipboard.h>

#include <limits>
#include <memory>

namespace app {
namespace {

using engine::InputEvent;
using engine::TextEvent;
using engine::TouchEvent;
using engine::Vec2;

using SdlText = std::unique_ptr<char, void (*)(void*)>;

constexpr std::pair<SDL_Keycode, TextEvent::Kind> EditingKeys[] = {
    {SDLK_BACKSPACE, TextEvent::Kind::Backspace}, {SDLK_DELETE, TextEvent::Kind::Delete},
    {SDLK_LEFT, TextEvent::Kind::Left},           {SDLK_RIGHT, TextEvent::Kind::Right},
    {SDLK_HOME, TextEvent::Kind::Home},           {SDLK_END, TextEvent::Kind::End},
    {SDLK_RETURN, TextEvent::Kind::Submit},       {SDLK_KP_ENTER, TextEvent::Kind::Submit},
};

} // namespace

void InputTranslator::SetWindowSize(Vec2 points, Vec2 pixels) {
    // Mouse positions are divided by this, so a window without width or height must not leave a
    // zero here.
    points_ = glm::max(points, Vec2(1));
    pixels_ = pixels;
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return FromMotion(event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FromButton(event.button);
    case SDL_MOUSEWHEEL:
        return engine::WheelEvent{event.wheel.preciseY};
    case SDL_FINGERDOWN:
        return FromFinger(event.tfinger, TouchEvent::Kind::Down);
    case SDL_FINGERMOTION:
        return FromFinger(event.tfinger, TouchEvent::Kind::Move);
    case SDL_FINGERUP:
        return FromFinger(event.tfinger, TouchEvent::Kind::Up);
    case SDL_KEYDOWN:
        return FromKey(event.key);
    case SDL_TEXTINPUT:
        // Committed text ends the composition, so editing keys count again.
        composing_ = false;
        return TextEvent{TextEvent::Kind::Insert, event.text.text};
    case SDL_TEXTEDITING:
        return FromComposition(event.edit.text);
    case SDL_TEXTEDITING_EXT:
        // SDL leaves this longer text to the receiver to free. The temporary owner lives until
        // FromComposition has returned.
        return FromComposition(SdlText(event.editExt.text, SDL_free).get());
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::FromMotion(const SDL_MouseMotionEvent& motion) const {
    // SDL can repeat a finger's touch as mouse events, which would otherwise be played twice.
    if (motion.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    const Vec2 position = ToScreen(Vec2(motion.x, motion.y) / points_);
    // With the left button held, the motion continues the touch that the press began; otherwise
    // the pointer merely hovers.
    if ((motion.state & SDL_BUTTON_LMASK) != 0) {
        return TouchEvent{TouchEvent::Kind::Move, position};
    }
    return engine::HoverEvent{position};
}

std::optional<InputEvent> InputTranslator::FromButton(const SDL_MouseButtonEvent& button) const {
    if (button.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    switch (button.button) {
    case SDL_BUTTON_LEFT:
        return TouchEvent{down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up,
                          ToScreen(Vec2(button.x, button.y) / points_)};
    case SDL_BUTTON_RIGHT:
        return engine::MouseButtonEvent{engine::MouseButton::Right, down};
    case SDL_BUTTON_MIDDLE:
        return engine::MouseButtonEvent{engine::MouseButton::Middle, down};
    default:
        return std::nullopt;
    }
}

InputEvent InputTranslator::FromFinger(const SDL_TouchFingerEvent& finger, TouchEvent::Kind kind) const {
    // Finger 0 is the mouse.
    const int number = 1 + static_cast<int>(static_cast<Uint64>(finger.fingerId) % std::numeric_limits<int>::max());
    // SDL gives finger positions as fractions of the window already, so they are not divided by
    // points_. A finger with the id 5 gets the number 6, and the remainder keeps the sum within an
    // int.
    return TouchEvent{kind, ToScreen({finger.x, finger.y}), number};
}

std::optional<InputEvent> InputTranslator::FromKey(const SDL_KeyboardEvent& key) const {
    const SDL_Keycode code = key.keysym.sym;
    // During a composition, keys such as Enter and the arrows belong to the input method. The
    // second test keeps a composition left open when text input stopped from swallowing keys for
    // good.
    if (composing_ && SDL_IsTextInputActive()) {
        return std::nullopt;
    }
    // A held key goes back once: its repeats match nothing below and are dropped.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && key.repeat == 0) {
        return engine::BackKeyEvent{};
    }
    if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) {
        // SDL returns a copy that the caller must free, which the temporary does once the event is
        // built.
        return TextEvent{TextEvent::Kind::Insert, SdlText(SDL_GetClipboardText(), SDL_free).get()};
    }
    for (const auto& [editingKey, kind] : EditingKeys) {
        if (code == editingKey) {
            return TextEvent{kind};
        }
    }
    return std::nullopt;
}

InputEvent InputTranslator::FromComposition(const char* text) {
    // Empty text means that the composition was finished or given up.
    composing_ = *text != '\0';
    return TextEvent{TextEvent::Kind::Compose, text};
}

Vec2 InputTranslator::ToScreen(Vec2 windowFraction) const {
    // A dragged mouse is followed beyond the window, where no finger can go and the racket would be lost from view.
    const Vec2 within = glm::clamp(windowFraction, 0.0F, 1.0F);
    // SDL counts y down from the top and the engine up from the bottom. In 800 by 600 pixels, the
    // fraction (0.25, 0.25) becomes (200, 450).
    return Vec2(within.x, 1 - within.y) * pixels_;
}

} // namespace app
