#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A resizable, high-density SDL window with a current OpenGL ES 3 context, multisampled where that can be had. It
/// keeps SDL's video subsystem running for as long as it lives.
class GlWindow {
public:
    struct Options {
        std::string title;
        /// In the desktop's points, which may be several pixels each.
        glm::ivec2 size{540, 960};
        /// Needs no display and shows nothing. Such a window keeps the size that it was made with.
        bool offscreen = false;
        /// For a window that is to be sized and given its icon before `SDL_ShowWindow`.
        bool hidden = false;
    };

    /// Throws a `Failure` that says in one line what is missing.
    explicit GlWindow(const Options& options);

    SDL_Window* Handle() const { return window_.get(); }
    /// What `Screen::SetSize` is to be given.
    glm::ivec2 PixelSize() const;

    /// Shows what was drawn. It does not wait for the display unless `SDL_GL_SetSwapInterval` has asked for that.
    void Present() const;
    /// Waits until GL has carried out all that it was given.
    static void Finish();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    bool TryOpen(const Options& options, int samples);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace engine
