/*
 * Creates textures of a fixed size and writes pixels into them. Both public constructors go
 * through the private one, which leaves the new texture bound for the uploads that follow.
 */
#include "engine/render/gl/Texture.h"

#include <bit>

namespace engine::gl {
namespace {

// The levels down to a single texel: 256 gives 9, and 100 gives 7, namely 100, 50, 25, 12, 6, 3
// and 1.
int LevelsOf(glm::ivec2 size) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

} // namespace

Texture::Texture(glm::ivec2 size) : Texture(size, 1, GL_LINEAR, GL_CLAMP_TO_EDGE) {}

Texture::Texture(const Bitmap& bitmap)
    : Texture(bitmap.size, LevelsOf(bitmap.size), GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT) {
    // Software GL would compile a shader for glGenerateMipmap, which takes longer than this.
    Write({0, 0}, bitmap);
    Bitmap mipmap({0, 0});
    for (int level = 1; level < LevelsOf(size_); ++level) {
        const Bitmap& larger = level == 1 ? bitmap : mipmap;
        // Each level is made from the one before. A side stops at 1 while the other goes on: 8x2,
        // 4x1, 2x1, 1x1.
        mipmap = larger.ShrunkTo(glm::max(larger.size / 2, 1));
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, mipmap.size.x, mipmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        mipmap.pixels.data());
    }
}

Texture::Texture(glm::ivec2 size, int levels, GLint minification, GLint wrap) : size_(size) {
    glBindTexture(GL_TEXTURE_2D, Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The bitmap has to lie wholly inside the texture, or GL refuses the write.
void Texture::Write(glm::ivec2 position, const Bitmap& bitmap) const {
    glBindTexture(GL_TEXTURE_2D, Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

} // namespace engine::gl
