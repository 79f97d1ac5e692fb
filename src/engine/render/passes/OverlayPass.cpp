/*
 * Turns the boxes and labels of an overlay into quads for a shared painter. Draw sets that painter
 * to one unit per pixel and passes itself to the overlay, which calls back into Box and Label.
 * Their rectangles count down from the top of the window and are flipped first, since the painter
 * counts up from the bottom.
 */
#include "engine/render/passes/OverlayPass.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr Color BoxColor = Color::Black.WithAlpha(0.6F);

Rect WholeScreen() {
    const Vec2 size = Screen::Size();
    return {0, 0, size.x, size.y};
}

// In a window 600 high, a box at y 10 with a height of 20 ends at 30, so its lower edge lands at
// 570.
Rect FromTheBottom(Rect fromTheTop) {
    return {fromTheTop.x, WholeScreen().height - fromTheTop.Max().y, fromTheTop.width, fromTheTop.height};
}

} // namespace

void OverlayPass::Draw(ui::Overlay& overlay) {
    painter_.Begin({0, 0}, 1);
    Log::Guarded([&] { overlay.Paint(*this); });
}

void OverlayPass::Box(Rect rect) {
    painter_.Draw({.corners = ui::Quad::CornersOf(FromTheBottom(rect)), .color = BoxColor}, WholeScreen());
}

void OverlayPass::Label(Rect rect, std::string_view text, const LabelStyle& style) {
    const auto size = static_cast<float>(style.fontSize);
    layout_.Set(text, {.size = size, .minSize = size / 2, .align = Align::Start, .wrap = false}, rect.Size());
    for (const TextLayout::Glyph& glyph : layout_.glyphs) {
        // A glyph's origin counts from the label's lower left corner, so it is added after the
        // flip.
        const Vec2 pen = FromTheBottom(rect).Min() + glyph.origin;
        painter_.Draw({.kind = ui::Quad::Kind::Glyph,
                       .corners = ui::Quad::CornersOf({pen.x, pen.y, layout_.size, layout_.size}),
                       .color = style.color,
                       .face = glyph.face,
                       .glyph = glyph.index},
                      WholeScreen());
    }
}

} // namespace engine
