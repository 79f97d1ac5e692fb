/*
 * Decodes UTF-8 into one record per code point, with glyph, advance and kerning, and cuts the
 * records into lines. Set fills codes_, characters_ and breaks_, which share one index, and
 * BreakLines only reads them, so it can run again at another width without shaping anew. Lines are
 * index ranges into characters_, so BreakLines must follow each Set before they are used.
 */
#include "engine/text/Paragraph.h"

#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

#include <linebreak.h>

namespace engine {
namespace {

/// The library applies the loose Japanese rules, which let these begin a line; printed Japanese does not.
constexpr std::u32string_view NeverFirst = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～";

bool IsInvisible(char32_t code) {
    const bool isControl = code < U' ' || (code >= 0x7F && code < 0xA0);
    const bool isFormat = (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) || code == 0x2060;
    const bool isSelector = (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
    return isControl || isFormat || isSelector;
}

} // namespace

Paragraph::Character Paragraph::Shape(char32_t code, const Font& font) {
    code = code == U'\t' ? U' ' : code;
    // The default record is blank, with no glyph or advance, so it adds no width and interrupts
    // kerning between its neighbours.
    if (IsInvisible(code)) {
        return {};
    }
    const FontFace* face = &FontFace::Open(font.path);
    unsigned glyph = face->GlyphOf(code);
    // A glyph still 0 after the fallback is kept with hasGlyph set, which is what LacksGlyphs
    // looks for.
    if (glyph == 0 && !font.fallback.empty()) {
        face = &FontFace::Open(font.fallback);
        glyph = face->GlyphOf(code);
    }
    return {
        .face = face->Id(), .glyph = glyph, .advance = face->Advance(glyph), .hasGlyph = true, .isBlank = code == U' '};
}

void Paragraph::Set(std::string_view text, const Font& font) {
    codes_.clear();
    characters_.clear();
    Character previous;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t byteOffset = next;
        codes_.push_back(Utf8::Next(text, next));
        Character character = Shape(codes_.back(), font);
        character.byteOffset = byteOffset;
        // Glyph numbers belong to one face, so a pair across two fonts gets no kerning. The blank
        // initial `previous` exempts the first character.
        if (!previous.isBlank && !character.isBlank && previous.face == character.face) {
            character.kerning = FontFace::WithId(character.face).Kerning(previous.glyph, character.glyph);
        }
        characters_.push_back(character);
        previous = character;
    }
    FindBreaks();
}

void Paragraph::FindBreaks() {
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
    breaks_.resize(codes_.size());
    if (codes_.empty()) {
        return;
    }
    set_linebreaks_utf32(codes_.data(), codes_.size(), "en", breaks_.data());
    for (std::size_t i = 1; i < codes_.size(); ++i) {
        // Entry i - 1 governs the gap before character i. Forced breaks stay.
        if (breaks_[i - 1] == LINEBREAK_ALLOWBREAK && NeverFirst.find(codes_[i]) != std::u32string_view::npos) {
            breaks_[i - 1] = LINEBREAK_NOBREAK;
        }
    }
    // The loop in BreakLines relies on this to stop at the end of the arrays.
    breaks_.back() = LINEBREAK_MUSTBREAK;
}

bool Paragraph::BreakLines(float maxWidth) {
    lines_.clear();
    bool wordsAreWhole = true;
    for (std::size_t begin = 0; begin < characters_.size(); begin = lines_.back().end) {
        std::size_t end = begin;
        std::size_t lastChance = begin;
        // Cancels the first character's kerning, which the loop adds, because its partner is not
        // on this line.
        float pen = -characters_[begin].kerning;
        do {
            const Character& character = characters_[end];
            pen += character.kerning + character.advance;
            // The first character is taken at any width, so that each line advances. With advances
            // of 0.5, no kerning and a width of 1.2, "ab cd" overflows at c and ends the line at
            // index 3, after the blank. At 0.7 there is no such chance, and it splits after a.
            if (pen > maxWidth && !character.isBlank && end > begin) {
                wordsAreWhole = wordsAreWhole && lastChance > begin;
                end = lastChance > begin ? lastChance : end;
                break;
            }
            lastChance = breaks_[end] == LINEBREAK_ALLOWBREAK ? end + 1 : lastChance;
        } while (breaks_[end++] != LINEBREAK_MUSTBREAK);
        lines_.push_back(Measure(begin, end));
    }
    return wordsAreWhole;
}

std::span<const Paragraph::Character> Paragraph::CharactersOf(Line line) const {
    return std::span(characters_).subspan(line.begin, line.end - line.begin);
}

Paragraph::Line Paragraph::Shorten(Line line, float maxWidth) const {
    std::size_t end = line.begin;
    float pen = -characters_[line.begin].kerning;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        pen += characters_[i].kerning + characters_[i].advance;
        if (pen > maxWidth) {
            break;
        }
        // Moves only past visible characters, so no blank is left before an ellipsis. If nothing
        // fits, the line is empty.
        end = characters_[i].isBlank ? end : i + 1;
    }
    return Measure(line.begin, end);
}

float Paragraph::Width() const {
    return lines_.empty() ? 0 : std::ranges::max(lines_, {}, &Line::width).width;
}

bool Paragraph::LacksGlyphs() const {
    return std::ranges::any_of(characters_, [](const Character& each) { return each.hasGlyph && each.glyph == 0; });
}

Paragraph::Line Paragraph::Measure(std::size_t begin, std::size_t end) const {
    Line line{begin, end};
    float pen = -characters_[begin].kerning;
    for (const Character& character : CharactersOf(line)) {
        pen += character.kerning + character.advance;
        // A blank counts only once a visible character follows it.
        line.width = character.isBlank ? line.width : pen;
    }
    return line;
}

} // namespace engine
