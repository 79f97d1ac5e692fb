#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Graphic.h"

/// Outlines the graphic of its node with coloured copies that stand on a circle behind it.
class CircleOutline final : public ui::MeshEffect {
public:
    CircleOutline() = default;
    CircleOutline(Color color, float distance, int copies)
        : m_EffectDistance(distance), m_nEffectNumber(copies), m_EffectColor(color) {}

    Color EffectColor() const { return m_EffectColor; }
    void SetEffectColor(Color color);

    void ModifyMesh(std::vector<ui::Quad>& quads) override;

    // These are read when the mesh is next rebuilt.
    float m_EffectDistance = 1;
    int m_nEffectNumber = 4;
    /// The outline fades with the graphic.
    bool m_UseGraphicAlpha = true;

private:
    /// Turns the quads from `start` on into a shadow at the offset, and appends them again as they were.
    void ApplyShadow(std::vector<ui::Quad>& quads, std::size_t start, Vec2 offset) const;
    Color ShadowColor(float graphicAlpha) const;

    Color m_EffectColor = Color::Black.WithAlpha(0.5F);
};
