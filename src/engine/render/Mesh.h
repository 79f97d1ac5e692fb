#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Triangles. A front face is one whose corners run clockwise as the camera sees them. Once drawn, a mesh must not
/// change; share it as a pointer to const.
struct Mesh {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        /// (0, 0) is the texture's upper left corner.
        Vec2 uv{0};
        Color color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

} // namespace engine
