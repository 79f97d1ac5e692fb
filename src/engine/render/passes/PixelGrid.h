#pragma once

#include "engine/core/Math.h"

namespace engine::PixelGrid {

/// Rounds to a whole pixel. Layouts often land on exact halves, where rounding noise must not decide the way.
inline float Snap(float pixels) {
    return std::floor(pixels + 0.51F);
}

inline Vec2 Snap(Vec2 pixels) {
    return {Snap(pixels.x), Snap(pixels.y)};
}

/// Edge by edge, so that rectangles that touch still do.
inline Rect Snap(Rect pixels) {
    const Vec2 min = Snap(pixels.Min());
    const Vec2 size = Snap(pixels.Max()) - min;
    return {min.x, min.y, size.x, size.y};
}

} // namespace engine::PixelGrid
