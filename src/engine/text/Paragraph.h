#pragma once

#include "engine/text/TextLayout.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Text turned into glyphs and broken into lines, the working form of a `TextLayout`. All lengths are in ems.
class Paragraph {
public:
    struct Character {
        std::size_t byteOffset = 0;
        int face = 0;
        unsigned glyph = 0;
        float advance = 0;
        /// Against the character before it, when both are on one line.
        float kerning = 0;
        /// Controls and joiners have no glyph.
        bool hasGlyph = false;
        /// Takes no room at the end of a line.
        bool isBlank = true;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    static Character Shape(char32_t code, const Font& font);

    void Set(std::string_view text, const Font& font);
    /// False when a word had to be split.
    bool BreakLines(float maxWidth);

    std::span<const Line> Lines() const { return lines_; }
    std::span<const Character> CharactersOf(Line line) const;
    /// As much of the line's start as fits the width.
    Line Shorten(Line line, float maxWidth) const;
    float Width() const;
    bool LacksGlyphs() const;

private:
    void FindBreaks();
    Line Measure(std::size_t begin, std::size_t end) const;

    std::vector<std::uint32_t> codes_;
    std::vector<Character> characters_;
    /// Whether a line may, must or must not end after each character.
    std::vector<char> breaks_;
    std::vector<Line> lines_;
};

} // namespace engine
