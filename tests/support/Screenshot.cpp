#include "support/Screenshot.h"

#include "engine/core/Application.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <optional>

namespace support {
namespace {

struct Display {
    explicit Display(glm::ivec2 size) : window({.size = size, .offscreen = true}) {}

    engine::GlWindow window;
    engine::Renderer renderer;
};

} // namespace

engine::Renderer& OffscreenRenderer() {
    static std::optional<Display> display;
    if (!display || display->window.PixelSize() != engine::Screen::Size()) {
        display.emplace(engine::Screen::Size());
    }
    return display->renderer;
}

engine::Bitmap Capture() {
    engine::Renderer& renderer = OffscreenRenderer();
    // Sprites and glyphs are at their sharpest once they have kept their size for a frame.
    renderer.Draw();
    renderer.Draw();
    return renderer.Capture();
}

void Screenshot(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    Capture().SavePng(path);
}

} // namespace support
