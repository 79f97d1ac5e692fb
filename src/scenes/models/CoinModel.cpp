/*
 * Models a coin as a profile of bands turned round the z axis, with a raised star on either face.
 * Both faces come from the same data, mirrored by a side of -1 or 1. Everything goes into one
 * MeshBuilder, which sorts out the winding that mirroring reverses.
 */
#include "scenes/models/CoinModel.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/models/MeshBuilder.h"

#include <array>

namespace scenes::models {
namespace {

// Lengths are in radii.
constexpr float RimDepth = 0.14F;
constexpr float FieldDepth = 0.08F;

/// A band of the coin's profile, between two points given as distance from the axis and depth.
struct Ring {
    Vec2 inner;
    Vec2 outer;
    Color color;
};

// Each band starts where the one before it ends, running from the axis to the edge. The last one
// stops at depth 0, where the two halves meet.
constexpr std::array<Ring, 5> Rings{{
    {{0, FieldDepth}, {0.68F, FieldDepth}, Color::Hex(0xF0A315)},
    {{0.68F, FieldDepth}, {0.75F, RimDepth}, Color::Hex(0xC9840A)},
    {{0.75F, RimDepth}, {0.93F, RimDepth}, Color::Hex(0xFFD24F)},
    {{0.93F, RimDepth}, {1, FieldDepth}, Color::Hex(0xFFC83D)},
    {{1, FieldDepth}, {1, 0}, Color::Hex(0xE09A12)},
}};

void AddRing(MeshBuilder& mesh, const Ring& ring, float radius, float side) {
    // The normal is the slope turned by a quarter, so bands must run outwards and have some
    // length. The flat field has slope (1, 0) and faces along z; the edge has slope (0, -1) and
    // faces away from the axis.
    const Vec2 slope = glm::normalize(ring.outer - ring.inner);
    mesh.Surface(24, 1, [&](float turn, float outwards) {
        const Vec2 round = OnCircle(turn);
        const Vec2 point = engine::Lerp(ring.inner, ring.outer, outwards) * radius;
        return MeshBuilder::Vertex{.position = {round * point.x, side * point.y},
                                   .normal = {round * -slope.y, side * slope.x},
                                   .color = ring.color};
    });
}

void AddStar(MeshBuilder& mesh, float radius, float side) {
    constexpr int Corners = 10;
    const auto corner = [&](int index) {
        // Even corners are the star's tips, odd ones its notches. Corner 10 is even and a full
        // turn on from corner 0, which closes the star.
        const float reach = index % 2 == 0 ? 0.56F : 0.26F;
        return Vec3(OnCircle(0.25F + static_cast<float>(index) / Corners) * reach, side * FieldDepth) * radius;
    };
    const Vec3 peak{0, 0, side * (RimDepth + 0.04F) * radius};
    for (int index = 0; index < Corners; ++index) {
        // The peak doubles as the direction to face, since it lies straight out from the coin's
        // centre.
        mesh.Facet({peak, corner(index), corner(index + 1)}, peak, Color::Hex(0xFFF0B0));
    }
}

} // namespace

Node BuildCoinModel(Node parent, float radius) {
    MeshBuilder mesh;
    for (const float side : {-1.0F, 1.0F}) {
        for (const Ring& ring : Rings) {
            AddRing(mesh, ring, radius, side);
        }
        AddStar(mesh, radius, side);
    }
    const Node model = parent.AddChild("CoinModel");
    model.Add<engine::MeshRenderer>(mesh.Finish(),
                                    engine::Material{.color = Shade(Color::White, 1.12F), .gloss = 0.35F});
    return model;
}

} // namespace scenes::models
