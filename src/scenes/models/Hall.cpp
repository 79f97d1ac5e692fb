#include "scenes/models/Hall.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/models/MeshBuilder.h"
#include "scenes/models/Table.h"

#include <array>

namespace scenes::models {
namespace {

using Vertex = MeshBuilder::Vertex;

constexpr float HalfWidth = 5;
constexpr float FarZ = 5.6F;
constexpr float NearZ = -8.4F;
constexpr Vec3 Up{0, 1, 0};

/// One side of the court, from left to right as a player sees it. The end behind the camera is open.
struct Side {
    Vec3 left;
    Vec3 right;

    float Length() const { return glm::distance(left, right); }
    Vec3 Along() const { return glm::normalize(right - left); }
    Vec3 Outwards() const { return glm::cross(Along(), Up); }
};

constexpr std::array<Side, 3> Sides{{
    {{-HalfWidth, 0, NearZ}, {-HalfWidth, 0, FarZ}},
    {{-HalfWidth, 0, FarZ}, {HalfWidth, 0, FarZ}},
    {{HalfWidth, 0, FarZ}, {HalfWidth, 0, NearZ}},
}};

constexpr Vec2 ShadowHalfSize{TableWidth / 2 + 0.08F, TableLength / 2 - 0.05F};
constexpr float ShadowBlur = 0.13F;

Color FloorColor(Vec2 point) {
    constexpr Color Lit = Color::Hex(0x96343C);
    constexpr Color Unlit = Color::Hex(0x36152F);
    constexpr Vec2 PoolCenter{0, 1.5F};
    constexpr float ShadowBrightness = 0.47F;

    // The pool of light ends sooner towards the camera, which frames the picture.
    const Vec2 poolRadii{5.0F, point.y < PoolCenter.y ? 5.0F : 7.5F};
    const float falloff = glm::smoothstep(0.15F, 1.0F, glm::length((point - PoolCenter) / poolRadii));
    const Vec2 covered =
        1.0F - glm::smoothstep(ShadowHalfSize - ShadowBlur, ShadowHalfSize + ShadowBlur, glm::abs(point));
    return Shade(engine::Lerp(Lit, Unlit, falloff), engine::Lerp(1.0F, ShadowBrightness, covered.x * covered.y));
}

/// Where the floor has vertices along one axis: far apart, but close together across the shadow's two edges.
std::vector<float> FloorLines(float from, float to, float shadowEdge) {
    constexpr float Spacing = 1.0F;
    const int steps = static_cast<int>((to - from) / Spacing);
    std::vector<float> lines;
    for (int step = 0; step <= steps; ++step) {
        lines.push_back(engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    for (const float offset : {-1.0F, -0.5F, 0.5F, 1.0F}) {
        lines.push_back(shadowEdge + offset * ShadowBlur);
        lines.push_back(-shadowEdge + offset * ShadowBlur);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::shared_ptr<const engine::Mesh> FloorMesh() {
    // It runs on under the barriers, so that no crack opens at their feet.
    constexpr float Margin = 0.05F;
    const std::vector<float> xs = FloorLines(-HalfWidth - Margin, HalfWidth + Margin, ShadowHalfSize.x);
    const std::vector<float> zs = FloorLines(NearZ, FarZ + Margin, ShadowHalfSize.y);
    const glm::ivec2 cells{xs.size() - 1, zs.size() - 1};

    MeshBuilder mesh;
    mesh.Surface(cells.x, cells.y, [&](float across, float along) {
        const glm::ivec2 crossing = glm::round(Vec2(across, along) * Vec2(cells));
        const Vec2 point{xs[crossing.x], zs[crossing.y]};
        return Vertex{.position = {point.x, 0, point.y}, .color = FloorColor(point)};
    });
    return mesh.Finish();
}

/// The share of the court's light that reaches a place at its edge.
float Spill(Vec3 position) {
    return engine::Lerp(1.0F, 0.55F, glm::smoothstep(0.5F, HalfWidth + 1, std::abs(position.x)));
}

std::shared_ptr<const engine::Mesh> BarrierMesh() {
    constexpr Vec2 PanelSize{2, 0.68F};
    MeshBuilder mesh;
    for (const Side& side : Sides) {
        const float panels = std::round(side.Length() / PanelSize.x);
        mesh.Surface(static_cast<int>(panels), 1, [&](float along, float up) {
            const Vec3 position = engine::Lerp(side.left, side.right, along) + Up * up * PanelSize.y;
            // Short of the texture's edges, where its top and bottom would bleed into each other.
            const Vec2 uv{along * panels, engine::Lerp(0.98F, 0.02F, up)};
            return Vertex{position, -side.Outwards(), uv, Shade(Color::White, Spill(position))};
        });
    }
    return mesh.Finish();
}

/// Three slopes that meet in mitred corners, and fade into the dark as they rise.
std::shared_ptr<const engine::Mesh> StandMesh() {
    constexpr float Gap = 0.25F;
    constexpr Vec2 DepthAndHeight{5, 7};
    constexpr Vec2 TileSize{7.4F, 3.3F};
    constexpr Color Gloom{0.24F, 0.29F, 0.48F};
    constexpr float GloomHeight = 2.4F;

    MeshBuilder mesh;
    for (const Side& side : Sides) {
        mesh.Surface(6, 6, [&](float along, float up) {
            const float setBack = Gap + up * DepthAndHeight.x;
            const float distance = engine::Lerp(-setBack, side.Length() + setBack, along);
            const Vec3 position =
                side.left + side.Along() * distance + side.Outwards() * setBack + Up * up * DepthAndHeight.y;
            const Vec2 uv = Vec2(distance, -up * glm::length(DepthAndHeight)) / TileSize;
            const Color light = engine::Lerp(Color::White, Gloom, position.y / GloomHeight);
            return Vertex{position, -side.Outwards(), uv, Shade(light, engine::Lerp(Spill(position), 1.0F, 0.5F))};
        });
    }
    return mesh.Finish();
}

} // namespace

Node BuildHall() {
    const Node hall = Node::Create("Hall");
    hall.AddChild("Barriers")
        .Add<engine::MeshRenderer>(BarrierMesh(),
                                   engine::Material{.texture = "textures/hall/barrier.png", .lit = false});
    hall.AddChild("Floor").Add<engine::MeshRenderer>(FloorMesh(), engine::Material{.lit = false});
    hall.AddChild("Stands").Add<engine::MeshRenderer>(
        StandMesh(), engine::Material{.texture = "textures/hall/crowd.png", .lit = false});
    return hall;
}

} // namespace scenes::models
