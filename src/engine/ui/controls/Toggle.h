#pragma once

#include "engine/ui/controls/Button.h"

namespace engine::ui {

/// A button that flips a value and shows `mark` while it is on.
class Toggle final : public Button {
public:
    explicit Toggle(Node mark);

    /// Raises `onValueChanged` when the value changes.
    void SetOn(bool on);

    Event<bool> onValueChanged;

private:
    void Act() override { SetOn(!on_); }

    Node mark_;
    bool on_ = false;
};

} // namespace engine::ui
