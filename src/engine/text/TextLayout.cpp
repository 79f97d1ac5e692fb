#include "engine/text/TextLayout.h"

#include "engine/core/RunLocal.h"
#include "engine/text/Paragraph.h"

namespace engine {
namespace {

/// Capitals, digits, kana and kanji all have their middle about this far above the baseline, in ems.
constexpr float OpticalMiddle = 0.365F;
/// So that a text fits the box that was measured for it, whatever the rounding.
constexpr float Slack = 0.01F;
constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// One working copy serves every layout.
RunLocal<Paragraph> sharedParagraph;

/// Where something starts that leaves `spare` of its box free. An infinite box hugs its content.
float Indent(Align align, float spare) {
    if (align == Align::Start || !std::isfinite(spare)) {
        return 0;
    }
    return align == Align::Center ? spare / 2 : spare;
}

/// The leading above the first line and below the last may lie outside the box.
std::size_t LinesThatFit(float height, float size, float lineHeight) {
    const int furtherLines = Truncate(std::floor(((height + Slack) / size - 1) / lineHeight));
    return furtherLines < 0 ? 0 : static_cast<std::size_t>(furtherLines) + 1;
}

/// Breaks the lines at the largest size that fits, or else at the least that is allowed, and gives that size.
float ShrinkToFit(Paragraph& paragraph, const TextStyle& style, Vec2 box) {
    const float least = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    float size = style.size;
    while (true) {
        const float room = (box.x + Slack) / size;
        const bool wordsAreWhole = paragraph.BreakLines(style.wrap ? room : Unbounded);
        const bool fits =
            paragraph.Width() <= room && paragraph.Lines().size() <= LinesThatFit(box.y, size, style.lineHeight);
        if ((fits && wordsAreWhole) || !(size > least)) {
            return size;
        }
        size = std::max(least, size - 1);
    }
}

void Append(TextLayout& layout, const Paragraph::Character& character, Vec2& pen) {
    if (character.hasGlyph) {
        const float advance = character.advance * layout.size;
        pen.x += character.kerning * layout.size;
        layout.glyphs.push_back({character.face, character.glyph, pen, advance, character.byteOffset});
        pen.x += advance;
    }
}

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    const Font& font = style.font ? style.font : Font::BuiltIn;
    Paragraph& paragraph = *sharedParagraph;
    paragraph.Set(text, font);
    size = ShrinkToFit(paragraph, style, box);

    const auto lines = paragraph.Lines();
    const float room = (box.x + Slack) / size;
    const std::size_t roomForLines = LinesThatFit(box.y, size, style.lineHeight);
    const std::size_t shown =
        style.ellipsis ? std::min(lines.size(), std::max<std::size_t>(roomForLines, 1)) : lines.size();
    overflows = paragraph.Width() > std::max(room, 0.0F) || lines.size() > roomForLines;
    lacksGlyphs = paragraph.LacksGlyphs();

    const float pitch = style.lineHeight * size;
    extent = {0, pitch * static_cast<float>(shown)};
    const float top = (std::isfinite(box.y) ? box.y : extent.y) - Indent(style.verticalAlign, box.y - extent.y);
    float baseline = top - pitch / 2 - OpticalMiddle * size;

    glyphs.clear();
    for (std::size_t i = 0; i < shown; ++i) {
        Paragraph::Line line = lines[i];
        Paragraph::Character ellipsis;
        const bool hidesTheRest = i + 1 == shown && shown < lines.size();
        if (style.ellipsis && (hidesTheRest || line.width > room)) {
            ellipsis = Paragraph::Shape(U'…', font);
            line = paragraph.Shorten(line, room - ellipsis.advance);
            ellipsis.byteOffset = text.size();
        }
        const float width = (line.width + ellipsis.advance) * size;
        extent.x = std::max(extent.x, width);

        const auto characters = paragraph.CharactersOf(line);
        const float leadingKerning = characters.empty() ? 0 : characters.front().kerning * size;
        Vec2 pen{Indent(style.align, box.x - width) - leadingKerning, baseline};
        for (const Paragraph::Character& character : characters) {
            Append(*this, character, pen);
        }
        Append(*this, ellipsis, pen);
        baseline -= pitch;
    }
}

} // namespace engine
