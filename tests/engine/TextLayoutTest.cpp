/*
 * Checks text layout through the glyphs that it yields: their order, faces, pen positions and byte
 * offsets into the source. A test takes one finished layout from LayOut, or lets LinesOf turn the
 * glyphs back into strings so that breaks and ellipses compare as text. Without a box the room is
 * unbounded, which gives the natural extent of the text.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr float Unbounded = std::numeric_limits<float>::infinity();

TextLayout LayOut(std::string_view text, const TextStyle& style, Vec2 box = Vec2(Unbounded)) {
    TextLayout layout;
    layout.Set(text, style, box);
    return layout;
}

/// The text as it reads, line by line.
std::vector<std::string> LinesOf(std::string_view text, const TextStyle& style, Vec2 box) {
    std::vector<std::string> lines;
    // A finite baseline differs from infinity, so the first glyph opens a line before back() is
    // used.
    float baseline = Unbounded;
    for (const TextLayout::Glyph& glyph : LayOut(text, style, box).glyphs) {
        if (std::exchange(baseline, glyph.origin.y) != glyph.origin.y) {
            lines.emplace_back();
        }
        // An offset inside the text names the first byte of a character; one at or past the end
        // belongs to the ellipsis, which has no source bytes.
        if (std::size_t end = glyph.byteOffset; end < text.size()) {
            Utf8::Next(text, end);
            lines.back() += text.substr(glyph.byteOffset, end - glyph.byteOffset);
        } else {
            lines.back() += "…";
        }
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereEachLanguageAllows) {
    // At size 10 a full-width character is 10 wide, so a width of 30 holds three. The break comes
    // earlier when 。, 」, ッ or ー would begin a line or 「 would end one: 赤ラケット gives up ケ because ット
    // may not start a line. Even a negative width places one character per line.
    const struct {
        std::string_view text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 45, {"one two ", "three"}},
        {"one\r\ntwo", 500, {"one", "two"}},
        {"0000000", 30, {"0000", "000"}},
        {"あいう。えお", 30, {"あい", "う。え", "お"}},
        {"あい「うえ」", 30, {"あい", "「う", "え」"}},
        {"赤ラケット", 30, {"赤ラ", "ケット"}},
        {"次のゲーム", 30, {"次の", "ゲーム"}},
        {"ab", -5, {"a", "b"}},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_THAT(LinesOf(text, {.size = 10}, {width, Unbounded}), ElementsAreArray(lines)) << text;
    }
}

TEST(TextLayout, FitsTheBoxThatWasMeasuredForIt) {
    const std::string_view text = "Today's best: 1,280";
    const Vec2 measured = LayOut(text, {}).extent;
    // The measured extent has to suffice for the same text; a rounding loss would shrink or wrap
    // it here.
    const TextLayout layout = LayOut(text, {.minSize = 10}, measured);
    EXPECT_EQ(layout.size, TextStyle().size);
    EXPECT_EQ(layout.extent, measured);
    EXPECT_FALSE(layout.overflows);
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordAndThenCutsOff) {
    const TextLayout shrunk = LayOut("Championship", {.size = 40, .minSize = 10}, {200, 200});
    EXPECT_NEAR(shrunk.extent.x, 196, 4);
    EXPECT_EQ(shrunk.glyphs.front().origin.y, shrunk.glyphs.back().origin.y);

    const TextStyle style{.size = 20, .minSize = 10, .ellipsis = true};
    // At the smallest size, 10, the box has room for two lines of three, and the ellipsis takes
    // the sixth place.
    EXPECT_THAT(LinesOf("あいうえおかきくけこ", style, {30, 26}), ElementsAre("あいう", "えお…"));
    EXPECT_TRUE(LayOut("あいうえおかきくけこ", style, {30, 26}).overflows);
    EXPECT_THAT(LinesOf("あいうえお", {.size = 10, .wrap = false, .ellipsis = true}, {30, 99}), ElementsAre("あい…"));
}

TEST(TextLayout, AlignsAndKerns) {
    const auto pen = [](Align align) {
        return LayOut("あ", {.size = 10, .align = align, .verticalAlign = align}, {100, 53}).glyphs.at(0).origin;
    };
    // The offsets of 45 and 20 below are half the free room: 100 - 10 across and 53 - 13 in
    // height. Start has the greater y, so y grows upwards.
    EXPECT_LT(glm::distance(pen(Align::Center), Vec2(45, 22.85F)), 0.01F);
    EXPECT_LT(glm::distance(pen(Align::Start) - pen(Align::Center), Vec2(-45, 20)), 0.01F);
    EXPECT_LT(glm::distance(pen(Align::End) - pen(Align::Center), Vec2(45, -20)), 0.01F);
    EXPECT_LT(LayOut("To", {}).extent.x, LayOut("T", {}).extent.x + LayOut("o", {}).extent.x - 1);
}

TEST(TextLayout, TakesWhatTheFontLacksFromTheFallback) {
    const TextLayout layout = LayOut("あ※", {});
    EXPECT_NE(layout.glyphs.at(0).face, layout.glyphs.at(1).face);
    EXPECT_FALSE(layout.lacksGlyphs);
    EXPECT_TRUE(LayOut("🏓", {}).lacksGlyphs);
}

TEST(TextLayout, LosesNothingAroundInvalidBytes) {
    // Each invalid byte gets a glyph of its own: a cut-off sequence of 2 bytes between a and b
    // makes 4 glyphs.
    for (const std::string bad : {"\x80", "\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(LayOut("a" + bad + "b", {}).glyphs.size(), bad.size() + 2);
        EXPECT_EQ(LayOut(bad, {}).glyphs.size(), bad.size());
    }
}

} // namespace
} // namespace engine
