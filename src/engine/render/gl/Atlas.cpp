#include "engine/render/gl/Atlas.h"

namespace engine::gl {
namespace {

/// One texel for the filter, and one because a partly covered pixel is sampled at its centre, outside the picture.
constexpr int Margin = 2;

int LargestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

} // namespace

Atlas::Atlas(glm::ivec2 size)
    : texture_(glm::min(size, LargestTextureSide())), skyline_(static_cast<std::size_t>(texture_.Size().x)) {
    Clear();
}

std::optional<glm::ivec2> Atlas::Add(const Bitmap& bitmap) {
    stbrp_rect place{.w = bitmap.size.x + 2 * Margin, .h = bitmap.size.y + 2 * Margin};
    if (stbrp_pack_rects(&packer_, &place, 1) == 0) {
        return std::nullopt;
    }
    const glm::ivec2 corner{place.x, place.y};
    bitmap.Extrude(Margin, extruded_);
    texture_.Write(corner, extruded_);
    return corner + Margin;
}

void Atlas::Clear() {
    const glm::ivec2 size = texture_.Size();
    stbrp_init_target(&packer_, size.x, size.y, skyline_.data(), size.x);

    Bitmap white({1, 1});
    white.At(0, 0) = {255, 255, 255, 255};
    white_ = Vec2(Add(white).value()) + 0.5F;
}

} // namespace engine::gl
