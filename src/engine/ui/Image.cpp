/*
 * Builds an image's mesh as one quad, or as up to nine when its sprite has a border. The setters
 * mark the mesh stale only if a value really changes, and the build narrows the rectangle by the
 * fill amount before it slices.
 */
#include "engine/ui/Image.h"

#include "engine/ui/DrawList.h"

namespace engine::ui {
namespace {

/// The outer and inner corners of a nine-slice frame, from the lower left to the upper right.
using Cuts = std::array<Vec2, 4>;

Cuts CutsOf(Rect rect, Vec2 lowBorder, Vec2 highBorder) {
    return {rect.Min(), rect.Min() + lowBorder, rect.Max() - highBorder, rect.Max()};
}

// Column and row run from 0 to 2, since the far edges come from the next cut.
Rect Slice(const Cuts& cuts, std::size_t column, std::size_t row) {
    return {cuts[column].x, cuts[row].y, cuts[column + 1].x - cuts[column].x, cuts[row + 1].y - cuts[row].y};
}

void AppendSlices(Quad quad, Rect rect, std::vector<Quad>& quads) {
    constexpr float Sliver = 1e-3F;
    const Sprite& sprite = quad.sprite;
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // How many times the borders fit on each axis; the floor avoids dividing by zero where there
    // are none. Borders of 20 and 20 in a width of 30 give 0.75, and if the height allows at least
    // that, all borders shrink to 0.75 of their size.
    const Vec2 room = rect.Size() / glm::max(low + high, Sliver);
    const float shrink = std::min({1.0F, room.x, room.y});
    const Vec2 naturalSize(sprite.width, sprite.height);
    const Cuts places = CutsOf(rect, low * shrink, high * shrink);
    // The sprite is cut by its full borders, so a shrunken corner still shows its whole picture.
    const Cuts regions = CutsOf({0, 0, 1, 1}, low / naturalSize, high / naturalSize);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect place = Slice(places, column, row);
            if (place.width > Sliver && place.height > Sliver) {
                quad.corners = Quad::CornersOf(place);
                quad.region = Slice(regions, column, row);
                quads.push_back(quad);
            }
        }
    }
}

} // namespace

Image::Image(Sprite sprite, Color color) : sprite_(sprite) {
    SetColor(color);
}

void Image::SetSprite(Sprite sprite) {
    if (std::exchange(sprite_, sprite) != sprite) {
        InvalidateMesh();
    }
}

void Image::SetFillAmount(float amount) {
    // NaN counts as empty. It is unequal even to itself, so storing it would make the next call
    // look like a change.
    const float limited = std::isnan(amount) ? 0 : Clamp01(amount);
    if (std::exchange(fillAmount_, limited) != limited) {
        InvalidateMesh();
    }
}

void Image::SetNativeSize() {
    GetNode().SetSize({sprite_.width, sprite_.height});
}

void Image::BuildMesh(std::vector<Quad>& quads) {
    Rect rect = GetNode().LocalRect();
    rect.width *= fillAmount_;
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    // Filled to 0.25, an unsliced sprite shows its left quarter in a quarter of the width, not
    // squeezed. Slicing replaces this region with one for each slice.
    const Quad whole{.kind = sprite_ ? Quad::Kind::Sprite : Quad::Kind::Solid,
                     .corners = Quad::CornersOf(rect),
                     .color = GetColor(),
                     .sprite = sprite_,
                     .region = {0, 0, fillAmount_, 1}};
    if (sprite_.border == Sprite::Border()) {
        quads.push_back(whole);
    } else {
        AppendSlices(whole, rect, quads);
    }
}

} // namespace engine::ui
