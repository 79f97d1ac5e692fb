#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

#include <array>
#include <vector>

namespace engine::ui {

class Canvas;

/// The unit of everything that the UI draws.
struct Quad {
    enum class Kind { Solid, Sprite, Glyph };

    Kind kind = Kind::Solid;
    /// Lower left, upper left, upper right, lower right. A glyph's corners are those of its em square with the pen at
    /// the lower left, and the renderer places the glyph's picture by them.
    std::array<Vec2, 4> corners{};
    Color color;

    Sprite sprite;
    /// The part of the sprite that is shown, in fractions from its lower left corner.
    Rect region{0, 0, 1, 1};

    int face = 0;
    unsigned glyph = 0;

    static std::array<Vec2, 4> CornersOf(Rect rect) {
        return {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)};
    }
};

/// A canvas as the renderer takes it: quads in canvas units, back to front.
struct DrawList {
    struct Entry {
        Quad quad;
        /// What masks leave of the canvas here.
        Rect clip;
    };

    /// Replaces the entries, reusing their memory. What is transparent or wholly clipped is left out.
    void Collect(const Canvas& canvas);

    std::vector<Entry> entries;
};

} // namespace engine::ui
