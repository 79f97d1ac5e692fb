/*
 * Lays out text and turns each glyph of the layout into a quad, and tells layout containers what
 * size the text prefers. The layout, the preferred width and the preferred height are kept
 * separately, the first and last along with the box or width they were made for. New text or a new
 * style drops all three and marks the mesh stale, and each is worked out again when asked for.
 */
#include "engine/ui/Text.h"

#include "engine/core/RunLocal.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

// Shared by all texts, so that measuring leaves a text's own layout alone. Each measurement
// overwrites the last, so its extent is read at once.
RunLocal<TextLayout> measuringLayout;

} // namespace

Text::Text(TextStyle style, Color color) : style_(style) {
    SetColor(color);
}

void Text::SetText(std::string_view text) {
    if (text_ != text) {
        text_ = text;
        ForgetLayout();
    }
}

void Text::SetStyle(const TextStyle& style) {
    if (style_ != style) {
        style_ = style;
        ForgetLayout();
    }
}

const TextLayout& Text::Layout() {
    const Vec2 box = GetNode().Size();
    // A forgotten layout has an empty box, which differs from any size and so forces a new one.
    if (std::exchange(layoutBox_, box) != box) {
        layout_.Set(text_, style_, box);
    }
    return layout_;
}

float Text::PreferredWidth() {
    if (!preferredWidth_) {
        preferredWidth_ = Measure(Unbounded).x;
    }
    return *preferredWidth_;
}

float Text::PreferredHeight() {
    const float width = GetNode().Size().x;
    if (!wrappedSize_ || wrappedSize_->x != width) {
        // A node that has no width yet is measured unwrapped.
        wrappedSize_ = Vec2(width, Measure(width > 0 ? width : Unbounded).y);
    }
    return wrappedSize_->y;
}

void Text::BuildMesh(std::vector<Quad>& quads) {
    const TextLayout& layout = Layout();
    const Vec2 boxCorner = GetNode().LocalRect().Min();
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Vec2 pen = boxCorner + glyph.origin;
        quads.push_back({.kind = Quad::Kind::Glyph,
                         .corners = Quad::CornersOf({pen.x, pen.y, layout.size, layout.size}),
                         .color = GetColor(),
                         .face = glyph.face,
                         .glyph = glyph.index});
    }
}

Vec2 Text::Measure(float width) const {
    // Rounded up with a hair to spare, so that the text still fits a box of this size after a layout's arithmetic.
    constexpr float Spare = 0.01F;
    measuringLayout->Set(text_, style_, {width, Unbounded});
    const Vec2 extent = measuringLayout->extent;
    // An extent of 42.3 becomes 43, and so does exactly 42. The sign adds nothing to 0, so an
    // empty extent stays 0.
    return glm::ceil(extent + Spare * glm::sign(extent));
}

void Text::ForgetLayout() {
    layoutBox_.reset();
    preferredWidth_.reset();
    wrappedSize_.reset();
    InvalidateMesh();
}

} // namespace engine::ui
