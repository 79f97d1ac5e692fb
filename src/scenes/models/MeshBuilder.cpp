/*
 * Collects vertices and triangles into a mesh, from flat facets or from grids bent into shape by a
 * callback. Every triangle passes through Triangle, which turns it to agree with its vertices'
 * normals, so callers need correct normals but may list corners in either direction. Finish hands
 * the mesh over and empties the builder.
 */
#include "scenes/models/MeshBuilder.h"

#include <utility>

namespace scenes::models {

// Corners must outline a convex shape in order, since all triangles share the first one. Four
// corners give (0, 1, 2) and (0, 2, 3).
void MeshBuilder::Fan(std::span<const Vertex> corners) {
    const std::size_t first = mesh_.vertices.size();
    mesh_.vertices.insert(mesh_.vertices.end(), corners.begin(), corners.end());
    for (std::size_t corner = first + 2; corner < mesh_.vertices.size(); ++corner) {
        Triangle(first, corner - 1, corner);
    }
}

// Needs at least three corners, and the first three must not lie on one line, as they define the
// normal. Facets share no vertices, which keeps their edges sharp.
void MeshBuilder::Facet(std::initializer_list<Vec3> corners, Vec3 towards, Color color) {
    const Vec3* corner = corners.begin();
    const Vec3 across = glm::normalize(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
    const Vec3 normal = glm::dot(across, towards) < 0 ? -across : across;

    std::vector<Vertex> vertices;
    for (const Vec3& position : corners) {
        vertices.push_back({.position = position, .normal = normal, .color = color});
    }
    Fan(vertices);
}

// Both counts must be above zero. With 2 columns the stride is 3, so in an empty mesh vertex 4
// closes a cell with triangles (4, 3, 0) and (4, 0, 1). The callback must not add to this mesh,
// because the index is taken before it runs.
void MeshBuilder::Surface(int columns, int rows, const std::function<Vertex(float, float)>& at) {
    const auto stride = static_cast<std::size_t>(columns) + 1;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 fraction = Vec2(column, row) / Vec2(columns, rows);
            const std::size_t corner = mesh_.vertices.size();
            mesh_.vertices.push_back(at(fraction.x, fraction.y));
            if (row > 0 && column > 0) {
                Triangle(corner, corner - 1, corner - stride - 1);
                Triangle(corner, corner - stride - 1, corner - stride);
            }
        }
    }
}

void MeshBuilder::Sphere(float radius, int meridians, const std::function<Color(Vec3)>& paint) {
    // v runs from the north pole to the south, and u = 0.5 faces -z. The seam has vertices for
    // both u = 0 and u = 1, so a texture can wrap.
    Surface(meridians, meridians / 2, [&](float u, float v) {
        const Vec2 longitude = OnCircle(u - 0.5F);
        const Vec2 latitude = OnCircle(0.25F - v / 2);
        const Vec3 normal{latitude.x * longitude.y, latitude.y, -latitude.x * longitude.x};
        return Vertex{normal * radius, normal, {u, v}, paint(normal)};
    });
}

void MeshBuilder::ShadedBox(Vec3 center, Vec3 size, Color color) {
    // Both directions must be unit axes at right angles; their cross product gives the third. The
    // brightness stands in for light from above, and no bottom face is made.
    const auto face = [&](Vec3 out, Vec3 across, float brightness) {
        const Vec3 middle = center + out * size / 2.0F;
        const Vec3 a = across * size / 2.0F;
        const Vec3 b = glm::cross(out, across) * size / 2.0F;
        Facet({middle - a - b, middle + a - b, middle + a + b, middle - a + b}, out, Shade(color, brightness));
    };
    face({0, 1, 0}, {1, 0, 0}, 1);
    for (const float side : {-1.0F, 1.0F}) {
        face({0, 0, side}, {1, 0, 0}, 0.82F);
        face({side, 0, 0}, {0, 1, 0}, 0.62F);
    }
}

std::shared_ptr<const engine::Mesh> MeshBuilder::Finish() {
    return std::make_shared<const engine::Mesh>(std::exchange(mesh_, {}));
}

// Indices have 16 bits, so a mesh can hold at most 65,536 vertices.
void MeshBuilder::Triangle(std::size_t a, std::size_t b, std::size_t c) {
    const std::vector<Vertex>& vertices = mesh_.vertices;
    const Vec3 origin = vertices[a].position;
    const Vec3 front = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
    if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    for (const std::size_t corner : {a, b, c}) {
        mesh_.indices.push_back(static_cast<std::uint16_t>(corner));
    }
}

// Counts in whole turns, anticlockwise from +x: 0.25 gives (0, 1).
Vec2 OnCircle(float turn) {
    const float angle = 2 * engine::Pi * turn;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace scenes::models
