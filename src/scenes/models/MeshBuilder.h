#pragma once

#include "engine/Prelude.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <span>

namespace scenes::models {

/// Gathers shapes into one mesh. A triangle faces the way that its normals point, whatever the order of its corners.
class MeshBuilder {
public:
    using Vertex = engine::Mesh::Vertex;

    /// A polygon, all of which can be seen from its first corner.
    void Fan(std::span<const Vertex> corners);
    /// A flat polygon of one colour that faces, roughly, `towards`.
    void Facet(std::initializer_list<Vec3> corners, Vec3 towards, Color color);
    /// A sheet of `columns` by `rows` cells. `at` is given each crossing as fractions of the way across and along.
    void Surface(int columns, int rows, const std::function<Vertex(float, float)>& at);
    /// Textured like a map of the world, whose middle faces -z. `paint` is given each vertex's normal.
    void Sphere(float radius, int meridians, const std::function<Color(Vec3)>& paint);
    /// For an unlit material: the sides are darker than the top. It has no underside.
    void ShadedBox(Vec3 center, Vec3 size, Color color);

    /// Leaves the builder empty.
    std::shared_ptr<const engine::Mesh> Finish();

private:
    void Triangle(std::size_t a, std::size_t b, std::size_t c);

    engine::Mesh mesh_;
};

/// The point a fraction `turn` of the way round the unit circle, anticlockwise from +x.
Vec2 OnCircle(float turn);

/// Darker or lighter, and as opaque as before.
constexpr Color Shade(Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

} // namespace scenes::models
