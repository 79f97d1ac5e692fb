/*
 * Turns UI quads into polygons in window pixels and hands them to the device. Draw maps the
 * corners and the clip to pixels and picks the way for a solid, a sprite or a glyph; these go
 * through Fill or Stamp to Emit, which clips. BeginFrame readies the pictures, and Begin sets the
 * origin, scale and screen that the following Draw calls share. Corners run lower left, upper
 * left, upper right, lower right, so 0 to 3 is the width and 0 to 1 the height.
 */
#include "engine/render/passes/QuadPainter.h"

#include "engine/core/Application.h"
#include "engine/render/passes/PixelGrid.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

using Corners = std::array<Vec2, 4>;
using PixelGrid::Snap;

constexpr float Noise = 0.002F;
/// The share of the screen from which a cheaper paint is worth breaking the batch for.
constexpr float LargeShare = 0.03F;
/// Small letters are placed to a third of a pixel, which keeps their spacing even.
constexpr float SmallPixelsPerEm = 40;
constexpr float SmallGlyphPhases = 3;

Corners CornersOf(Vec2 min, Vec2 max) {
    return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
}

/// Neither turned nor mirrored.
bool IsUpright(const Corners& corners) {
    const Vec2 right = corners[3] - corners[0];
    const Vec2 up = corners[1] - corners[0];
    const bool isRectangle = glm::distance(corners[0] + right + up, corners[2]) < Noise;
    return isRectangle && std::abs(right.y) < Noise && std::abs(up.x) < Noise && right.x > 0 && up.y > 0;
}

/// A quad's share of its sprite along one axis.
struct Slice {
    // Borders become shares of the length: with a length of 100 and borders of 20, a slice from
    // 0.2 to 0.8 is a middle.
    Slice(float from, float share, float length, float lowBorder, float highBorder)
        : from(from),
          to(from + share),
          isMiddle(from >= lowBorder / length - Noise && to <= 1 - highBorder / length + Noise) {}

    /// The texels to show across so many whole pixels: one for each where that is near enough.
    Vec2 Texels(float pictureLength, float pixels) const {
        const float begin = from * pictureLength;
        const float end = to * pictureLength;
        // Off by one pixel at most counts as near enough. Of a picture 100 long, the slice from
        // 0.25 to 0.75 has 50 texels; across 51 pixels it shows texels 25 to 76, one for each.
        if (std::abs(end - begin - pixels) <= 1 && pixels <= pictureLength) {
            const bool isLast = to > 1 - Noise;
            // The last slice is measured from the far end so that the sprite's edge is not lost,
            // and the others are held back from running past it.
            const float first = isLast ? pictureLength - pixels : std::min(Snap(begin), pictureLength - pixels);
            return {first, first + pixels};
        }
        return Texels(pictureLength);
    }

    /// A middle that is stretched keeps clear of the border's texels, which it would smear.
    Vec2 Texels(float pictureLength) const {
        const Vec2 exact = Vec2(from, to) * pictureLength;
        if (!isMiddle || (from < Noise && to > 1 - Noise)) {
            return exact;
        }
        // Half a texel further in, filtering does not reach the neighbors: 10 to 20 becomes 10.5
        // to 19.5. A middle too thin for that shows the texel position at its center throughout.
        const Vec2 inset{std::ceil(exact.x) + 0.5F, std::floor(exact.y) - 0.5F};
        return inset.x <= inset.y ? inset : Vec2((exact.x + exact.y) / 2);
    }

    float from;
    float to;
    /// Between the borders.
    bool isMiddle;
};

/// A convex polygon with room for a quad that has lost all four corners.
struct Polygon {
    /// Keeps the side of the line `position[axis] == limit` towards which `sign` points.
    void Cut(int axis, float limit, float sign) {
        const Polygon whole = *this;
        count = 0;
        // A round can add two corners, hence the check for room. A convex polygon gains at most
        // one corner from each cut, so a quad cut on four sides has at most 8.
        for (std::size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
            const Mesh::Vertex& from = whole.corners[i];
            const Mesh::Vertex& to = whole.corners[(i + 1) % whole.count];
            const float fromInside = (from.position[axis] - limit) * sign;
            const float toInside = (to.position[axis] - limit) * sign;
            if (fromInside >= 0) {
                corners[count++] = from;
            }
            // A corner right on the line gives a product of zero. It was kept above as inside, and
            // no crossing is added on top of it.
            if (fromInside * toInside < 0) {
                const float t = fromInside / (fromInside - toInside);
                corners[count++] = {Lerp(from.position, to.position, t), from.normal, Lerp(from.uv, to.uv, t),
                                    from.color};
            }
        }
    }

    std::array<Mesh::Vertex, 10> corners;
    std::size_t count = 0;
};

} // namespace

void QuadPainter::BeginFrame(float canvasScale) {
    pictures_.BeginFrame(canvasScale);
}

void QuadPainter::Begin(Vec2 origin, float scale) {
    const Vec2 size = Screen::Size();
    origin_ = origin;
    scale_ = scale;
    screen_ = {0, 0, size.x, size.y};
    // One unit is one pixel, with y running up from the bottom of the window.
    device_.Begin({.size = Screen::Size()}, glm::ortho(0.0F, size.x, 0.0F, size.y));
}

void QuadPainter::Draw(const ui::Quad& quad, Rect clip) {
    // The clip is snapped by the same rule as upright quads, so an edge that both share falls on
    // the same pixel.
    clipMin_ = glm::max(screen_.Min(), Snap(origin_ + clip.Min() * scale_));
    clipMax_ = glm::min(screen_.Max(), Snap(origin_ + clip.Max() * scale_));
    Corners corners;
    std::ranges::transform(quad.corners, corners.begin(), [this](Vec2 corner) { return origin_ + corner * scale_; });
    const float width = glm::distance(corners[0], corners[3]);
    const float height = glm::distance(corners[0], corners[1]);
    // Rejects an area that is zero, infinite or not a number, since the sides are divided by and
    // measured against later.
    if (!std::isnormal(width * height) || quad.color.a <= 0) {
        return;
    }

    if (quad.kind == ui::Quad::Kind::Glyph) {
        DrawGlyph(quad, corners);
    } else if (quad.kind == ui::Quad::Kind::Sprite && quad.sprite) {
        DrawSprite(quad, corners);
    } else {
        // Also taken by a sprite quad that has no sprite.
        DrawSolid(corners, quad.color);
    }
}

void QuadPainter::DrawSolid(Corners corners, Color color) {
    if (IsUpright(corners)) {
        // A hairline stays visible.
        const Vec2 min = Snap(corners[0]);
        // From 10.1 to 10.4 both ends snap to 10, so the far one is moved to 11.
        corners = CornersOf(min, glm::max(Snap(corners[2]), min + 1.0F));
    }
    Fill(corners, color);
}

void QuadPainter::DrawSprite(const ui::Quad& quad, Corners corners) {
    const Sprite& sprite = quad.sprite;
    const Slice across(quad.region.x, quad.region.width, sprite.width, sprite.border.left, sprite.border.right);
    const Slice up(quad.region.y, quad.region.height, sprite.height, sprite.border.bottom, sprite.border.top);
    const Vec2 sides{glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1])};
    const bool isSliced = sprite.border != Sprite::Border();

    // The size of the whole sprite at this quad's density. Only a border tells the density of a sliced one.
    Vec2 pixels = sides / glm::max(glm::abs(quad.region.Size()), Noise);
    if (isSliced) {
        const Vec2 natural{sprite.width, sprite.height};
        const Vec2 densities = pixels / natural;
        // A left border of 20 units in a sprite of 100, drawn 30 pixels wide, has a density of
        // 1.5, so the whole is made at 150. The center touches no border on either axis and falls
        // back on the canvas scale.
        pixels = natural * (!across.isMiddle ? densities.x : !up.isMiddle ? densities.y : scale_);
    }
    const PictureCache::Picture picture = pictures_.FindSprite(sprite, pixels);

    Vec2 columns = across.Texels(picture.size.x);
    Vec2 rows = up.Texels(picture.size.y);
    if (IsUpright(corners) && (isSliced || picture.exact)) {
        // Slices must go on touching; a whole sprite must keep its size wherever it stands.
        const Vec2 min = Snap(corners[0]);
        // Slices snap both ends, so neighbors round their common edge alike. A whole sprite 20.4
        // wide is 20 pixels wide at any position.
        const Vec2 max = isSliced ? Snap(corners[2]) : min + Snap(sides);
        corners = CornersOf(min, max);
        columns = across.Texels(picture.size.x, max.x - min.x);
        rows = up.Texels(picture.size.y, max.y - min.y);
    }

    const bool isCenter = across.isMiddle && up.isMiddle;
    if (isCenter && picture.centerColor) {
        Fill(corners, *picture.centerColor * quad.color);
    } else {
        // Going without blending breaks the batch, so an opaque center does so only when it is
        // large.
        const bool isOpaque = isCenter && picture.centerIsOpaque && quad.color.a >= 1;
        const Rect part{columns.x, rows.x, columns.y - columns.x, rows.y - rows.x};
        Stamp(corners, picture, part, quad.color, !isOpaque || !IsLarge(corners));
    }
}

void QuadPainter::DrawGlyph(const ui::Quad& quad, const Corners& emSquare) {
    Vec2 pen = emSquare[0];
    Vec2 right = emSquare[3] - pen;
    Vec2 up = emSquare[1] - pen;
    const float pixelsPerEm = glm::length(up);
    const bool fitsGrid = IsUpright(emSquare) && std::abs(right.x - up.y) < Noise;
    const float phases = fitsGrid && pixelsPerEm < SmallPixelsPerEm ? SmallGlyphPhases : 1;
    // Small upright letters snap to thirds: a pen at 10.4 gives column 31, which is drawn at 10.33
    // with a shift of a third. Others have one phase and so no shift.
    const float column = Snap(pen.x * phases);
    const float shift = glm::mod(column, phases) / phases;

    const PictureCache::Picture picture = pictures_.FindGlyph(quad.face, quad.glyph, pixelsPerEm, shift);
    if (picture.size.x == 0) {
        return;
    }
    // Pictures are made no larger than MostPixelsPerEm. A letter of 800 gets one of 640 that is
    // marked exact, and has to be stretched instead of taking the picture's size.
    if (fitsGrid && picture.exact && pixelsPerEm < picture.pixelsPerEm + 1) {
        // The fraction in the pen cancels the shift that was taken off the picture's offset, so
        // the corners land on whole pixels and each texel covers one.
        pen = {column / phases, Snap(pen.y)};
        right = {picture.pixelsPerEm, 0};
        up = {0, picture.pixelsPerEm};
    }
    Corners corners = CornersOf(picture.offset, picture.offset + picture.size);
    for (Vec2& corner : corners) {
        // Dividing by the size at which the picture was made gives ems, which the two sides of the
        // em square turn, slant and scale into place.
        corner = pen + (right * corner.x + up * corner.y) / picture.pixelsPerEm;
    }
    Stamp(corners, picture, {0, 0, picture.size.x, picture.size.y}, quad.color, true);
}

void QuadPainter::Fill(const Corners& corners, Color color) {
    if (color.a <= 0) {
        return;
    }
    const gl::Atlas& atlas = pictures_.GetAtlas();
    // A large quad leaves out the texture, and blending too when it is opaque. A small one samples
    // the atlas's white spot, so it has the same paint as blended pictures and can share their
    // batch.
    const gl::Paint paint = IsLarge(corners) ? gl::Paint{.blended = color.a < 1}
                                             : gl::Paint{.texture = atlas.GetTexture().Name(), .blended = true};
    Emit(paint, corners, CornersOf(atlas.White(), atlas.White()), color);
}

void QuadPainter::Stamp(const Corners& corners, const PictureCache::Picture& picture, Rect part, Color color,
                        bool blended) {
    // Atlas positions count down and the part counts up, so y is flipped: in a picture at y 100
    // that is 20 high, the part's y 5 is texel 115.
    const Vec2 lowerLeft = picture.position + Vec2(0, picture.size.y);
    const Vec2 upwards{1, -1};
    Emit({.texture = pictures_.GetAtlas().GetTexture().Name(), .blended = blended}, corners,
         CornersOf(lowerLeft + part.Min() * upwards, lowerLeft + part.Max() * upwards), color);
}

void QuadPainter::Emit(const gl::Paint& paint, const Corners& corners, const Corners& texels, Color color) {
    const Vec2 atlasSize = pictures_.GetAtlas().GetTexture().Size();
    std::array<Mesh::Vertex, 4> vertices;
    bool isWhole = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& corner = corners[i];
        vertices[i] = {
            .position = {corner, 0}, .uv = texels[i] / atlasSize, .color = color.WithAlpha(Clamp01(color.a))};
        isWhole = isWhole && glm::clamp(corner, clipMin_, clipMax_) == corner;
    }
    // A quad that lies wholly within the clip needs no cutting.
    if (isWhole) {
        device_.Add(paint, vertices);
        return;
    }
    Polygon polygon{{vertices[0], vertices[1], vertices[2], vertices[3]}, vertices.size()};
    for (const int axis : {0, 1}) {
        // The first cut keeps what is above the lower limit, the second what is below the upper
        // one. Once nothing is left, further cuts change nothing.
        polygon.Cut(axis, clipMin_[axis], 1);
        polygon.Cut(axis, clipMax_[axis], -1);
    }
    device_.Add(paint, std::span(polygon.corners).first(polygon.count));
}

bool QuadPainter::IsLarge(const Corners& corners) const {
    // Measured before clipping. On a screen of 1920 by 1080 the limit is about 62208 pixels, so a
    // quad of 300 by 210 is large.
    const float area = glm::distance(corners[0], corners[3]) * glm::distance(corners[0], corners[1]);
    return area >= LargeShare * screen_.width * screen_.height;
}

} // namespace engine
