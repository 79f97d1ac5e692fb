/*
 * Builds the outline by multiplying the graphic's quads: each pass shifts and tints the newest
 * plain set and appends a plain one after it. The untouched graphic thus ends up last in the list,
 * and one quad with 4 copies becomes 5.
 */
#include "foundation/ui/CircleOutline.h"

#include "engine/ui/DrawList.h"

namespace {

constexpr float ByteMax = 255;

float ToByte(float channel) {
    return std::round(engine::Clamp01(channel) * ByteMax);
}

} // namespace

void CircleOutline::SetEffectColor(Color color) {
    m_EffectColor = color;
    InvalidateGraphic();
}

void CircleOutline::ModifyMesh(std::vector<ui::Quad>& quads) {
    std::size_t start = 0;
    for (int copy = 0; copy < m_nEffectNumber; ++copy) {
        const float angle = static_cast<float>(copy) * 2 * engine::Pi / static_cast<float>(m_nEffectNumber);
        const std::size_t end = quads.size();
        ApplyShadow(quads, start, Vec2(std::cos(angle), std::sin(angle)) * m_EffectDistance);
        start = end;
    }
}

void CircleOutline::ApplyShadow(std::vector<ui::Quad>& quads, std::size_t start, Vec2 offset) const {
    // Fixed before the loop, which appends to the same vector and would otherwise never end.
    const std::size_t end = quads.size();
    for (std::size_t i = start; i < end; ++i) {
        quads.push_back(quads[i]);
        // Taken after the append, which may reallocate and leave an earlier reference dangling.
        ui::Quad& shadow = quads[i];
        shadow.color = ShadowColor(shadow.color.a);
        for (Vec2& corner : shadow.corners) {
            corner += offset;
        }
    }
}

Color CircleOutline::ShadowColor(float graphicAlpha) const {
    Color bytes{ToByte(m_EffectColor.r), ToByte(m_EffectColor.g), ToByte(m_EffectColor.b), ToByte(m_EffectColor.a)};
    if (m_UseGraphicAlpha) {
        // Works in whole bytes: two alphas of 0.5 are 128 each, and 128 * 128 / 255 is cut to 64.
        bytes.a = std::trunc(bytes.a * ToByte(graphicAlpha) / ByteMax);
    }
    return bytes * (1 / ByteMax);
}
