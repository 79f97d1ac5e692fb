#include "scenes/models/RacketModels.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/models/MeshBuilder.h"

#include <fmt/format.h>

#include <array>

namespace scenes::models {
namespace {

using Vertex = MeshBuilder::Vertex;
using Outline = std::vector<Vec2>;

constexpr int FaceCount = 40;

// Shapes are measured in hundredths of a usual blade's half width, as in assets/art/frames/racket.svg.
constexpr float Unit = 0.0012F;
constexpr float WoodDepth = 4;
constexpr float RubberDepth = 7;
constexpr float HandleDepth = 17;
/// How much of the blade's width the rubber covers, and the height at which it is cut off above the throat.
constexpr float RubberShare = 0.96F;
constexpr float RubberBottom = -80;
/// The side of the square that a face's texture spans.
constexpr float FaceSpan = 216;
/// Every face's texture is white here.
constexpr Vec2 WhiteCorner{1.0F / 64};

constexpr Color Wood = Color::Hex(0xF5C98A);
constexpr Color WoodEdge = Color::Hex(0x9A5A2C);
constexpr Color Sponge = Color::Hex(0xF2D3A0);

struct Shape {
    const char* name;
    Vec2 bladeRadii;
    /// 2 is an ellipse; more is squarer.
    float squareness;
    float handleTop;
    float handleBottom;
    /// At even steps from the top.
    std::array<float, 7> handleHalfWidths;
    Color grip;
    Color inlay;
    /// Held with the handle up, so its face is printed the other way round.
    bool penHold = false;
    /// A handle with shoulders of its own joins the blade without one.
    bool hasThroat = true;
};

constexpr Color Cork = Color::Hex(0xB87A42);

// clang-format off
constexpr std::array<Shape, 5> Shapes{{
    {"SquarePen", {90, 110},  2.6F,  -92,  -222, {30, 29, 20, 20, 20, 20, 20}, Cork,                 Cork, true, false},
    {"Straight",  {100, 106}, 2.0F,  -102, -236, {22, 23, 23, 24, 24, 25, 25}, Color::Hex(0x8A4B24), Wood},
    {"Flared",    {103, 104}, 2.15F, -102, -236, {22, 21, 20, 21, 23, 27, 32}, Color::Hex(0x2B3350), Color::Hex(0xE8453C)},
    {"Anatomic",  {96, 112},  2.0F,  -106, -236, {21, 22, 25, 27, 24, 23, 28}, Color::Hex(0x1F5FA8), Color::Hex(0xF4F8FF)},
    {"RoundPen",  {100, 101}, 2.0F,  -98,  -200, {22, 23, 24, 25, 26, 27, 28}, Color::Hex(0x6B2420), Color::Hex(0xFFC83D), true},
}};
// clang-format on

Vertex Painted(Vec3 position, Vec3 normal, Color color) {
    return {position * Unit, glm::normalize(normal), WhiteCorner, color};
}

/// Outlines run anticlockwise, and end where they began.
Outline BladeOutline(const Shape& shape) {
    constexpr int Steps = 56;
    Outline outline;
    for (int step = 0; step <= Steps; ++step) {
        const Vec2 round = OnCircle(static_cast<float>(step % Steps) / Steps);
        const Vec2 powers = glm::pow(glm::abs(round), Vec2(shape.squareness));
        outline.push_back(round * shape.bladeRadii / std::pow(powers.x + powers.y, 1 / shape.squareness));
    }
    return outline;
}

Outline RubberOutline(const Shape& shape) {
    Outline outline = BladeOutline(shape);
    for (Vec2& point : outline) {
        point *= RubberShare;
        point *= point.y < RubberBottom ? RubberBottom / point.y : 1;
    }
    return outline;
}

/// The wood that narrows from the blade into the handle.
Outline ThroatOutline() {
    return {{-62, -76}, {-46, -93}, {-33, -107}, {-24, -122}, {-18, -142}, {18, -142},
            {24, -122}, {33, -107}, {46, -93},   {62, -76},   {-62, -76}};
}

/// The wall round an outline, between two depths.
void AddEdge(MeshBuilder& mesh, const Outline& outline, float fromZ, float toZ, Color color) {
    const int sides = static_cast<int>(outline.size()) - 1;
    mesh.Surface(sides, 1, [&](float round, float across) {
        const long corner = std::lround(round * static_cast<float>(sides));
        const Vec2 along = outline[(corner + 1) % sides] - outline[(corner + sides - 1) % sides];
        return Painted({outline[corner], engine::Lerp(fromZ, toZ, across)}, {along.y, -along.x, 0}, color);
    });
}

void AddWood(MeshBuilder& mesh, const Outline& outline, Vec2 middle) {
    AddEdge(mesh, outline, -WoodDepth, WoodDepth, WoodEdge);
    for (const float side : {-1.0F, 1.0F}) {
        std::vector<Vertex> fan{Painted({middle, side * WoodDepth}, {0, 0, side}, Wood)};
        for (const Vec2& point : outline) {
            fan.push_back(Painted({point, side * WoodDepth}, {0, 0, side}, Wood));
        }
        mesh.Fan(fan);
    }
}

/// The rubber is flat, but its normals lean outwards so that the light sweeps across it.
void AddRubber(MeshBuilder& mesh, const Shape& shape, float side) {
    constexpr float DomeRadius = 420;
    // The emblems sit this far above the middle of their textures, clear of the cut.
    constexpr float EmblemRise = 8;
    const auto at = [&](Vec2 point) {
        const Vec2 upright = shape.penHold ? Vec2(-point.x, 2 * EmblemRise - point.y) : point;
        const Vec2 uv = Vec2(-side * upright.x, -upright.y) / FaceSpan + 0.5F;
        return Vertex{Vec3(point, side * RubberDepth) * Unit, glm::normalize(Vec3(point / DomeRadius, side)), uv};
    };

    const Outline outline = RubberOutline(shape);
    std::vector<Vertex> fan{at({0, 0})};
    for (const Vec2& point : outline) {
        fan.push_back(at(point));
    }
    mesh.Fan(fan);
    AddEdge(mesh, outline, side * WoodDepth, side * RubberDepth, Sponge);
}

/// The handle's skin, a fraction `turn` of the way round and `down` of the way to its end.
Vertex OnHandle(const Shape& shape, float turn, float down, Color color) {
    constexpr float BevelLength = 0.17F;
    const auto& widths = shape.handleHalfWidths;
    const float halfWidth = widths[std::lround(down * static_cast<float>(widths.size() - 1))];
    const float depth = engine::Lerp(WoodDepth, HandleDepth, down / BevelLength);
    const float y = engine::Lerp(shape.handleTop, shape.handleBottom, down);
    const Vec2 round = OnCircle(turn);
    return Painted({round.x * halfWidth, y, round.y * depth}, {round.x * 0.7F, down == 0 ? 0.5F : 0, round.y}, color);
}

void AddHandle(MeshBuilder& mesh, const Shape& shape) {
    struct Band {
        float from;
        float to;
        Color color;
    };
    // Half of the way round: the blade's own wood shows at the side, and an inlay runs down the middle.
    const std::array<Band, 4> bands{
        {{-0.06F, 0.06F, Wood}, {0.06F, 0.22F, shape.grip}, {0.22F, 0.28F, shape.inlay}, {0.28F, 0.44F, shape.grip}}};
    const int rows = static_cast<int>(shape.handleHalfWidths.size()) - 1;

    for (const float half : {0.0F, 0.5F}) {
        for (const Band& band : bands) {
            const auto skin = [&](float across, float down) {
                return OnHandle(shape, half + engine::Lerp(band.from, band.to, across), down, band.color);
            };
            mesh.Surface(3, rows, skin);
            mesh.Surface(3, 1, [&](float across, float inwards) {
                constexpr float EndBulge = 4;
                const Vec3 rim = skin(across, 1).position / Unit;
                const Vec3 tip{0, shape.handleBottom - EndBulge, 0};
                return Painted(engine::Lerp(rim, tip, inwards), {0, -1, 0}, band.color);
            });
        }
    }
}

std::shared_ptr<const engine::Mesh> RacketMesh(const Shape& shape) {
    MeshBuilder mesh;
    AddRubber(mesh, shape, -1);
    AddRubber(mesh, shape, 1);
    AddHandle(mesh, shape);
    AddWood(mesh, BladeOutline(shape), {0, 0});
    if (shape.hasThroat) {
        AddWood(mesh, ThroatOutline(), {0, -90});
    }
    return mesh.Finish();
}

engine::Material FaceMaterial(int racketId) {
    return {.texture = fmt::format("textures/faces/{:02}.png", racketId), .gloss = 0.12F};
}

} // namespace

std::vector<engine::Blueprint> RacketModels() {
    std::vector<engine::Blueprint> models;
    models.reserve(Shapes.size());
    for (const Shape& shape : Shapes) {
        models.push_back({shape.name, [mesh = RacketMesh(shape)](Node model) {
                              model.AddChild("Body").Add<engine::MeshRenderer>(mesh, FaceMaterial(1));
                          }});
    }
    return models;
}

std::vector<engine::Material> RacketMaterials() {
    std::vector<engine::Material> materials;
    for (int racketId = 1; racketId <= FaceCount; ++racketId) {
        materials.push_back(FaceMaterial(racketId));
    }
    return materials;
}

} // namespace scenes::models
