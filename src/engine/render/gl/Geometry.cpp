/*
 * Keeps vertices in GL buffers and draws them as triangles, either through the indices of a mesh
 * or straight from a stream that is replaced at will. The layout is recorded once in the vertex
 * array, so `Draw` has to bind nothing else.
 */
#include "engine/render/gl/Geometry.h"

#include <cstddef>

namespace engine::gl {
namespace {

template <class Element>
void Fill(GLenum target, const Buffer& buffer, std::span<const Element> elements, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), usage);
}

// Records the buffer bound at this moment along with the offset. The locations must match those in
// the vertex shader.
void Describe(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), reinterpret_cast<void*>(offset));
}

} // namespace

Geometry::Geometry() {
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    Describe(0, 3, offsetof(Mesh::Vertex, position));
    Describe(1, 3, offsetof(Mesh::Vertex, normal));
    Describe(2, 2, offsetof(Mesh::Vertex, uv));
    Describe(3, 4, offsetof(Mesh::Vertex, color));
}

Geometry::Geometry(const Mesh& mesh) : Geometry() {
    Fill(GL_ARRAY_BUFFER, vertices_, std::span(mesh.vertices), GL_STATIC_DRAW);
    // The index buffer's binding is part of the vertex array, which the delegated constructor has
    // left bound.
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::span(mesh.indices), GL_STATIC_DRAW);
    count_ = static_cast<GLsizei>(mesh.indices.size());
    indexed_ = true;
}

void Geometry::Stream(std::span<const Mesh::Vertex> vertices) {
    // New data under the same buffer name, so the recorded layout still holds.
    Fill(GL_ARRAY_BUFFER, vertices_, vertices, GL_STREAM_DRAW);
    count_ = static_cast<GLsizei>(vertices.size());
    indexed_ = false;
}

void Geometry::Draw() const {
    glBindVertexArray(layout_.Name());
    if (indexed_) {
        // Indices have 16 bits, so they reach no further than vertex 65535.
        glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, count_);
    }
}

} // namespace engine::gl
