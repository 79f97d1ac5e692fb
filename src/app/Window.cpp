/*
 * Opens the game's window through SDL, sizes and centres it on the desktop, gives it an icon and
 * steers text input. Hints come first, then the hidden GL window, then whatever depends on its
 * handle or GL context. Whether there is a display that somebody can see decides if the window is
 * fitted, if start-up fails and if a failure gets a message box.
 */
#include "app/Window.h"

#include "engine/assets/Assets.h"
#include "engine/core/Failure.h"
#include "engine/core/MutedStandardError.h"
#include "services/device/Product.h"

#include <SDL.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace app {
namespace {

constexpr glm::ivec2 Aspect{9, 16};
constexpr int SmallestScale = 20;
constexpr int DesktopPercent = 90;

/// Without a window open, by the driver that has been asked for, if any.
bool HasRealDisplay() {
    // SDL names no current driver until video is initialised, so before that the hint has to
    // answer, which also reflects the environment variable SDL_VIDEODRIVER.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    }
    const std::string_view name = driver == nullptr ? "" : driver;
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

void SetHints() {
    SDL_SetHint(SDL_HINT_APP_NAME, services::Product::Name);
    // SDL would otherwise catch SIGINT and SIGTERM itself and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window into focus also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Without a driver, GLX ends the process from inside Xlib, where EGL reports an error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // These two suit a game that fills the screen, and not a small window among others.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

engine::GlWindow Open() {
    // The hints have to be set before the window opens, as SDL reads some of them only while it
    // starts video or creates the window.
    SetHints();
    const engine::MutedStandardError quiet;
    return engine::GlWindow({.title = services::Product::Name, .hidden = true});
}

} // namespace

glm::ivec2 Window::SizeWithin(glm::ivec2 desktop) {
    // Whole units of 9:16 keep the ratio exact. A desktop of 1920 by 1080 gives 1728 by 972, then
    // scales 192 and 60, and the smaller makes 540 by 960. One of 300 by 200 gives 30 and 11,
    // which is raised to 20, so the result of 180 by 320 may exceed the desktop.
    const glm::ivec2 scales = desktop * DesktopPercent / 100 / Aspect;
    return Aspect * std::max(std::min(scales.x, scales.y), SmallestScale);
}

Window::Window() : gl_(Open()) {
    if (HasRealDisplay()) {
        FitToDesktop();
    } else if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // SDL has fallen back on drawing for nobody, without being asked to.
        throw engine::Failure("no display: the game needs an X11 or Wayland desktop");
    }
    SetIcon();
    SDL_GL_SetSwapInterval(1);
    // SDL 2 starts with text input on where there is no on-screen keyboard; this matches the empty
    // `textInputArea_`.
    SDL_StopTextInput();
}

void Window::Show() const {
    SDL_ShowWindow(gl_.Handle());
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(gl_.Handle(), &size.x, &size.y);
    return size;
}

void Window::SetTextInputArea(const std::optional<engine::Rect>& area) {
    if (area == textInputArea_) {
        return;
    }
    if (area) {
        // At least 1 in each direction, so that the division below never meets a zero size.
        const engine::Vec2 pixels = glm::max(PixelSize(), 1);
        const engine::Vec2 pointsPerPixel = engine::Vec2(PointSize()) / pixels;
        // The area counts up from the bottom and SDL down from the top, so the area's upper edge
        // becomes the corner. With 1080 by 1920 pixels on 540 by 960 points, an area at (100, 200)
        // of 400 by 100 has its top at 300, and lands at (50, 810) with size 200 by 50.
        const glm::ivec2 corner = engine::Vec2(area->x, pixels.y - area->Max().y) * pointsPerPixel;
        const glm::ivec2 size = area->Size() * pointsPerPixel;
        const SDL_Rect rectangle{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&rectangle);
    }
    // An area that merely moves leaves text input running; it starts or stops only when an area
    // appears or goes away.
    if (area.has_value() != textInputArea_.has_value()) {
        area ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    textInputArea_ = area;
}

bool Window::CanBeSeen() const {
    return HasRealDisplay();
}

void Window::ShowFailure(const std::string& text) {
    if (HasRealDisplay()) {
        const std::string message = "The game has to stop:\n\n" + text;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, services::Product::Name, message.c_str(), nullptr);
    }
}

void Window::FitToDesktop() const {
    SDL_Window* window = gl_.Handle();
    SDL_SetWindowMinimumSize(window, Aspect.x * SmallestScale, Aspect.y * SmallestScale);
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
        const glm::ivec2 size = SizeWithin({desktop.w, desktop.h});
        SDL_SetWindowSize(window, size.x, size.y);
        // The usable bounds need not begin at zero: on a second screen that starts at x = 1920 and
        // is 1920 wide, a window 540 wide goes to 1920 + 690 = 2610.
        SDL_SetWindowPosition(window, desktop.x + (desktop.w - size.x) / 2, desktop.y + (desktop.h - size.y) / 2);
    }
}

void Window::SetIcon() const {
    const std::string path = engine::Assets::Path("sprites/app-icon.png");
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(path.c_str(), &size.x, &size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) {
        throw engine::Assets::Missing(path);
    }
    // The surface borrows the pixels, with four bytes to each, so `pixels` has to outlive it. SDL
    // keeps its own copy of the icon, which is why both can go afterwards.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), size.x, size.y, 32, size.x * STBI_rgb_alpha,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(gl_.Handle(), icon);
    SDL_FreeSurface(icon);
}

} // namespace app
