#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Object.h"

#include <span>

namespace engine::gl {

/// Triangles in GL's buffers.
class Geometry {
public:
    /// Empty, to be filled by `Stream`.
    Geometry();
    explicit Geometry(const Mesh& mesh);

    /// Replaces the content by loose triangles, to be drawn once.
    void Stream(std::span<const Mesh::Vertex> vertices);
    void Draw() const;

private:
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
    GLsizei count_ = 0;
    bool indexed_ = false;
};

} // namespace engine::gl
