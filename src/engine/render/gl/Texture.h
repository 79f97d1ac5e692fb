#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Object.h"

namespace engine::gl {

class Texture {
public:
    /// Blank, clamped at its edges and without mipmaps.
    explicit Texture(glm::ivec2 size);
    /// Repeating and mipmapped, for surfaces in the world.
    explicit Texture(const Bitmap& bitmap);

    void Write(glm::ivec2 position, const Bitmap& bitmap) const;

    GLuint Name() const { return object_.Name(); }
    glm::ivec2 Size() const { return size_; }

private:
    Texture(glm::ivec2 size, int levels, GLint minification, GLint wrap);

    Object<glGenTextures, glDeleteTextures> object_;
    glm::ivec2 size_;
};

} // namespace engine::gl
