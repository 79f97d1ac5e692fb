#pragma once

#include <memory>
#include <string>

namespace engine {

struct Bitmap;

/// Draws the current run with OpenGL ES 3. It needs a current context for as long as it lives, and it may outlive runs.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Every live camera and canvas, into the default framebuffer at `Screen::Size()`. Throws `Assets::Missing`.
    void Draw();
    /// Of the last `Draw`.
    int DrawCalls() const;
    /// What the last `Draw` drew. Presenting the frame loses it.
    Bitmap Capture() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace engine
