#pragma once

#include "engine/core/Action.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

/// Has no look of its own: whoever builds it listens to `onStateChanged`.
class Button : public PointerHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    Event<> onClick;
    /// When the button is pressed, let go, hidden while pressed, or made interactable or not.
    Event<State> onStateChanged;
};

} // namespace engine::ui
