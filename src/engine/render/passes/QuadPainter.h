#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/passes/PictureCache.h"
#include "engine/ui/DrawList.h"

#include <array>

namespace engine {

/// Draws the UI's quads. Upright ones are fitted to the pixel grid, and all are clipped here rather than by GL, so that
/// a whole screen of them is a few draw calls. Only a large quad gets a call of its own, when that makes it cheaper.
class QuadPainter {
public:
    explicit QuadPainter(gl::Device& device) : device_(device), pictures_(device) {}

    void BeginFrame(float canvasScale);
    /// Draws over the whole window from now on; a quad's point `p` is the pixel `origin + p * scale`.
    void Begin(Vec2 origin, float scale);
    void Draw(const ui::Quad& quad, Rect clip);

private:
    /// In the order of a quad's.
    using Corners = std::array<Vec2, 4>;

    void DrawSolid(Corners corners, Color color);
    void DrawSprite(const ui::Quad& quad, Corners corners);
    void DrawGlyph(const ui::Quad& quad, const Corners& emSquare);

    void Fill(const Corners& corners, Color color);
    /// The part of the picture counts from its lower left corner, in texels.
    void Stamp(const Corners& corners, const PictureCache::Picture& picture, Rect part, Color color, bool blended);
    void Emit(const gl::Paint& paint, const Corners& corners, const Corners& texels, Color color);
    bool IsLarge(const Corners& corners) const;

    gl::Device& device_;
    PictureCache pictures_;
    Vec2 origin_{0};
    float scale_ = 1;
    Rect screen_;
    /// Of the quad being drawn, in whole pixels.
    Vec2 clipMin_{0};
    Vec2 clipMax_{0};
};

} // namespace engine
