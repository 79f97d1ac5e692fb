#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

/// A button that flips a value and shows `mark` while it is on.
class Toggle final : public Button {
public:
    explicit Toggle(Node mark);

    bool IsOn() const;
    /// Raises `onValueChanged` when the value changes.
    void SetOn(bool on);

    Event<bool> onValueChanged;
};

} // namespace engine::ui
