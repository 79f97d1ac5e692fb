/*
 * Opens an SDL window with an OpenGL ES 3 context and presents its frames. Construction starts the
 * video subsystem, then tries a multisampled window and falls back to a plain one. Members are
 * destroyed in reverse order, so the context goes before the window, and the video subsystem goes
 * last.
 */
#include "engine/render/GlWindow.h"

#include "engine/core/Failure.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace engine {
namespace {

constexpr int Samples = 4;

} // namespace

GlWindow::Video::Video(bool offscreen) {
    if (offscreen) {
        // SDL chooses its driver during initialisation, so the hint has to come first; the
        // override priority lets it win over the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Failure(std::string("no display: ") + SDL_GetError());
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const Options& options)
    : video_(options.offscreen), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // Sample support shows only when creation is tried, so a failure leads to a second attempt
    // without multisampling.
    if (!TryOpen(options, Samples) && !TryOpen(options, 0)) {
        throw Failure(std::string("no window with OpenGL ES 3: ") + SDL_GetError());
    }
    SDL_GL_SetSwapInterval(0);
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

void GlWindow::Present() const {
    SDL_GL_SwapWindow(Handle());
}

void GlWindow::Finish() {
    glFinish();
}

bool GlWindow::TryOpen(const Options& options, int samples) {
    // SDL reads these attributes when it creates the window and context, so they must all be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Uint32 visibility = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | visibility;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, flags));
    // Without a window no context is attempted, and the null result reports the failure to the
    // constructor.
    context_.reset(window_ ? SDL_GL_CreateContext(Handle()) : nullptr);
    return context_ != nullptr;
}

} // namespace engine
