#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <GLES3/gl3.h>

namespace engine::gl {

struct Lighting {
    Vec3 toLight{0, 1, 0};
    Color color;
    Color ambient;
    Vec3 eye{0};
};

/// What the vertices of one draw call go through.
struct Shading {
    Mat4 localToClip{1};
    Color color;
    /// Without it, the rest does not matter.
    const Lighting* lighting = nullptr;
    Mat4 localToWorld{1};
    float gloss = 0;
    bool twoSided = false;
};

/// The one shader, with or without a texture. Software GL pays dearly for each instruction per pixel, so all the
/// lighting is done per vertex. Its output has premultiplied alpha.
class Program {
public:
    /// Throws a `Failure` with the compiler's message.
    explicit Program(bool textured);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use(const Shading& shading) const;

private:
    GLuint name_;
    GLint localToClip_;
    GLint tint_;
    GLint lit_;
    GLint localToWorld_;
    GLint normalToWorld_;
    GLint toLight_;
    GLint lightColor_;
    GLint ambient_;
    GLint eye_;
    GLint gloss_;
    GLint twoSided_;
};

} // namespace engine::gl
