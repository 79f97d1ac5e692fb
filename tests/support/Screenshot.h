#pragma once

// Pictures of the current run at `Screen::Size()`, drawn by the real renderer in a window that needs no display. The
// window is made on first use and serves the whole process.

#include "engine/render/Bitmap.h"

#include <string>

namespace engine {
class Renderer;
}

namespace support {

engine::Renderer& OffscreenRenderer();

engine::Bitmap Capture();
/// Writes a PNG, and makes its folder if need be.
void Screenshot(const std::string& path);

} // namespace support
