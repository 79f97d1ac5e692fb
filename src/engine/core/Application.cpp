/*
 * Holds the run's quit flags, frame rate and screen size. The setters only record values for other
 * code to read; nothing here ends the loop or resizes a window.
 */
#include "engine/core/Application.h"

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

struct State {
    bool quitRequested = false;
    bool aborted = false;
    int targetFrameRate = 60;
    glm::ivec2 screenSize{540, 960};
};

RunLocal<State> state;

} // namespace

void Application::Quit() {
    state->quitRequested = true;
}

bool Application::QuitRequested() {
    return state->quitRequested;
}

void Application::Abort() {
    state->aborted = true;
    // An abort also counts as a quit request, whereas a plain quit leaves `aborted` false.
    Quit();
}

bool Application::IsAborted() {
    return state->aborted;
}

int Application::TargetFrameRate() {
    return state->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so dividing by the rate is possible.
    state->targetFrameRate = std::max(framesPerSecond, 1);
}

glm::ivec2 Screen::Size() {
    return state->screenSize;
}

Rect Screen::SafeArea() {
    // The whole screen counts as safe, with no margins.
    const Vec2 size = Size();
    return {0, 0, size.x, size.y};
}

void Screen::SetSize(glm::ivec2 size) {
    state->screenSize = {std::max(size.x, 1), std::max(size.y, 1)};
}

} // namespace engine
