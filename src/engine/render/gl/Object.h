/*
 * Ties a GL name to a C++ lifetime: made in the constructor, deleted in the destructor, movable
 * but not copyable.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

/// Owns the name of a GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &name_); }
    // The source is left with 0, which GL's delete functions ignore.
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~Object() { Delete(1, &name_); }

    // The old name goes to `other`, whose destructor deletes it.
    Object& operator=(Object&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }

    GLuint Name() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace engine::gl
