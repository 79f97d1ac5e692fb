/*
 * Turns presses, releases and clicks into states and an action. A press arms the button, and a
 * click acts only if nothing has disarmed it since; `Act` runs before `onClick`.
 */
#include "engine/ui/controls/Button.h"

namespace engine::ui {

void Button::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) {
        // Cleared without `LetGo`, which would report Normal just before Disabled.
        pressed_ = false;
        armed_ = false;
        onStateChanged(interactable ? State::Normal : State::Disabled);
    }
}

void Button::OnDisable() {
    armed_ = false;
    LetGo();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (interactable_) {
        pressed_ = true;
        armed_ = true;
        onStateChanged(State::Pressed);
    }
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    LetGo();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (std::exchange(armed_, false)) {
        Act();
        onClick();
    }
}

void Button::LetGo() {
    if (std::exchange(pressed_, false)) {
        onStateChanged(State::Normal);
    }
}

} // namespace engine::ui
