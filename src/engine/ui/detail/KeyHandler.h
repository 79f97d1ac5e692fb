#pragma once

namespace engine::ui::detail {

/// A control that reads the keys in each frame before the game does, after the presses have gone out.
class KeyHandler {
public:
    virtual void ReadKeys() = 0;

protected:
    ~KeyHandler() = default;
};

} // namespace engine::ui::detail
