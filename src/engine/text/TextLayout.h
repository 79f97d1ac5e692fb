#pragma once

// Lays plain UTF-8 text out in a box. It needs no renderer, and its results do not depend on the screen.
//
// Lines break by the Unicode rules, and within a word only when it alone is too long. A character that the font lacks
// comes from the fallback font. There is no markup.

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names a font file among the assets, and the one that stands in for characters it lacks.
struct Font {
    std::string_view path;
    std::string_view fallback;

    constexpr explicit operator bool() const { return !path.empty(); }
    constexpr bool operator==(const Font&) const = default;

    /// What a label has unless it is given another.
    static const Font BuiltIn;
};

inline constexpr Font Font::BuiltIn{"fonts/Mplus1-Bold.otf", "fonts/BIZUDPGothic-Bold.ttf"};

enum class Align { Start, Center, End };

struct TextStyle {
    Font font = Font::BuiltIn;
    float size = 28;
    /// The text shrinks down to this size to fit its box; 0 for no shrinking.
    float minSize = 0;
    Align align = Align::Center;
    /// `Start` is the top.
    Align verticalAlign = Align::Center;
    bool wrap = true;
    /// What still does not fit is cut off with an ellipsis.
    bool ellipsis = false;
    /// From one baseline to the next, in sizes.
    float lineHeight = 1.3F;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    struct Glyph {
        /// Which face of which font, and the glyph in it: what the renderer needs to find its picture.
        int face = 0;
        unsigned index = 0;
        /// The pen on the baseline, from the box's lower left corner.
        Vec2 origin{0};
        float advance = 0;
        /// Where its character starts in the text.
        std::size_t byteOffset = 0;
    };

    /// Lays the text out anew, reusing this layout's memory. A side of the box may be infinite for measuring.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    std::vector<Glyph> glyphs;
    /// The size after shrinking.
    float size = 0;
    /// The widest line, and the height of all lines.
    Vec2 extent{0};
    bool overflows = false;
    bool lacksGlyphs = false;
};

} // namespace engine
