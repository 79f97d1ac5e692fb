#pragma once

#include "engine/render/gl/Texture.h"

#include <stb/stb_rect_pack.h>

#include <optional>
#include <vector>

namespace engine::gl {

/// Many small pictures in one texture. Each has its edge repeated around it, so that none bleeds into another.
class Atlas {
public:
    /// It may come out smaller, if the driver has no textures of that size.
    explicit Atlas(glm::ivec2 size);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Where the picture's upper left corner has gone, in texels; nothing when there is no room for it.
    std::optional<glm::ivec2> Add(const Bitmap& bitmap);
    void Clear();

    const Texture& GetTexture() const { return texture_; }
    /// The middle of a patch of plain white, in texels.
    Vec2 White() const { return white_; }

private:
    Texture texture_;
    stbrp_context packer_{};
    std::vector<stbrp_node> skyline_;
    Vec2 white_{0};
    Bitmap extruded_{{0, 0}};
};

} // namespace engine::gl
