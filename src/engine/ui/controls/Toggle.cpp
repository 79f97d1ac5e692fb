/*
 * Keeps an on/off value, mirrors it in an optional mark, and tells listeners only of real changes.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine::ui {

Toggle::Toggle(Node mark) : mark_(mark) {
    if (mark_) {
        mark_.SetActive(false);
    }
}

void Toggle::SetOn(bool on) {
    if (mark_) {
        mark_.SetActive(on);
    }
    if (std::exchange(on_, on) != on) {
        onValueChanged(on);
    }
}

} // namespace engine::ui
