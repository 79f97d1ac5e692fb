#pragma once

#include "engine/core/Action.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

/// Has no look of its own: whoever builds it listens to `onStateChanged`.
class Button : public PointerHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    /// When the button is pressed, let go, hidden while pressed, or made interactable or not.
    Event<State> onStateChanged;

protected:
    /// What a click does before `onClick` is raised.
    virtual void Act() {}

private:
    void LetGo();

    bool interactable_ = true;
    bool pressed_ = false;
    /// Nothing has happened since the last press that forbids its click.
    bool armed_ = false;
};

} // namespace engine::ui
