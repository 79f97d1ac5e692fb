#pragma once

#include "engine/render/GlWindow.h"

#include <optional>
#include <string>

namespace app {

/// The game's window on the desktop. It stays hidden until `Show`.
class Window {
public:
    /// The largest 9:16 size that leaves some room around it.
    static glm::ivec2 SizeWithin(glm::ivec2 desktop);

    /// Throws `engine::Failure` without a display or GL.
    Window();

    void Show() const;
    void Present() const { gl_.Present(); }

    glm::ivec2 PointSize() const;
    glm::ivec2 PixelSize() const { return gl_.PixelSize(); }

    /// Takes typing, with the input method's list beside the given screen rectangle; or stops taking it.
    void SetTextInputArea(const std::optional<engine::Rect>& area);

    /// False where it is drawn for nobody, as under tests.
    bool CanBeSeen() const;

    /// Waits for the player to dismiss why the game has to stop, unless there is no display to show it on. It needs no
    /// window, and shows nothing without a desktop.
    static void ShowFailure(const std::string& text);

private:
    void FitToDesktop() const;
    void SetIcon() const;

    engine::GlWindow gl_;
    std::optional<engine::Rect> textInputArea_;
};

} // namespace app
