/*
 * Builds the table as three meshes under one parent: the playing surface, everything of plain
 * colour, and the netting. They are apart because each needs a different material: a texture that
 * sets the table's colour, vertex colours alone, and transparency seen from both sides. The floor
 * is y = 0, x runs across the table and z along it, with the near end at -z. None of the materials
 * is lit, so any shading has to be in the colours.
 */
#include "scenes/models/Table.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/models/MeshBuilder.h"

namespace scenes::models {
namespace {

using Vertex = MeshBuilder::Vertex;

constexpr Vec3 Up{0, 1, 0};
constexpr float HalfWidth = TableWidth / 2;
constexpr float HalfLength = TableLength / 2;
constexpr float ApronHeight = 0.055F;
// AddNetFrame hangs the tape this far down from NetTop and NetMesh starts the netting there, so
// the two meet without a gap.
constexpr float TapeHeight = 0.016F;

constexpr Color Paint = Color::Hex(0xF4F8FF);
constexpr Color Apron = Color::Hex(0x0A3478);
constexpr Color Steel = Color::Hex(0x222F57);
constexpr Color Rubber = Color::Hex(0x0E1633);

std::shared_ptr<const engine::Mesh> BoardMesh() {
    MeshBuilder mesh;
    mesh.Surface(1, 1, [](float u, float v) {
        // v runs from the far end to the near one: v = 0 gives z = 1.37 and v = 1 gives z = -1.37.
        return Vertex{.position = {(u - 0.5F) * TableWidth, TableTop, (0.5F - v) * TableLength}, .uv = {u, v}};
    });
    return mesh.Finish();
}

void AddLine(MeshBuilder& mesh, Vec2 from, Vec2 to, Color color) {
    constexpr float Y = TableTop + 0.0005F;
    // The y of `from` and `to` is a z on the table. They may be any two opposite corners, since Up
    // decides the facing.
    mesh.Facet({{from.x, Y, from.y}, {to.x, Y, from.y}, {to.x, Y, to.y}, {from.x, Y, to.y}}, Up, color);
}

void AddLines(MeshBuilder& mesh) {
    constexpr float SideLine = 0.02F;
    constexpr float CenterLine = 0.009F;
    // The camera sees the ends foreshortened, the far one most: they are wider so that all look alike.
    constexpr float NearLine = 0.024F;
    constexpr float FarLine = 0.05F;
    for (const float side : {-1.0F, 1.0F}) {
        AddLine(mesh, {side * HalfWidth, -HalfLength}, {side * (HalfWidth - SideLine), HalfLength}, Paint);
    }
    // The end lines overlap the side lines at the corners, at the same height. It does not show,
    // because they share one colour.
    AddLine(mesh, {-HalfWidth, -HalfLength}, {HalfWidth, NearLine - HalfLength}, Paint);
    AddLine(mesh, {-HalfWidth, HalfLength - FarLine}, {HalfWidth, HalfLength}, Paint);
    // This colour is different, so the line stops where the end lines begin, at z = 0.024 - 1.37 =
    // -1.346 and 1.37 - 0.05 = 1.32. Overlapping them in the same plane would flicker.
    AddLine(mesh, {-CenterLine / 2, NearLine - HalfLength}, {CenterLine / 2, HalfLength - FarLine},
            Color::Hex(0xCFE2FA));
}

void AddApron(MeshBuilder& mesh) {
    const auto wall = [&](Vec3 from, Vec3 to, Color color) {
        const Vec3 drop = Up * ApronHeight;
        // The table is centred on the origin, so the sum of two top corners points outwards: (0,
        // 1.56, 2.74) for the far end. Its upward part makes no difference to an upright wall.
        mesh.Facet({from, to, to - drop, from - drop}, from + to, color);
    };
    for (const float side : {-1.0F, 1.0F}) {
        const Vec3 corner{side * HalfWidth, TableTop, side * HalfLength};
        wall(corner, {-corner.x, TableTop, corner.z}, Apron);
        wall(corner, {corner.x, TableTop, -corner.z}, Shade(Apron, 0.75F));
    }
}

/// Two legs on rubber feet, and the bar between them.
void AddTrestle(MeshBuilder& mesh, float z) {
    constexpr float LegX = 0.58F;
    // The legs reach from the floor to the apron's lower edge, 0.78 - 0.055 = 0.725.
    constexpr float LegHeight = TableTop - ApronHeight;
    for (const float x : {-LegX, LegX}) {
        mesh.ShadedBox({x, LegHeight / 2, z}, {0.06F, LegHeight, 0.06F}, Steel);
        mesh.ShadedBox({x, 0.02F, z}, {0.085F, 0.04F, 0.085F}, Rubber);
    }
    // As long as the distance between the legs' centres, so its ends are hidden inside them.
    mesh.ShadedBox({0, 0.27F, z}, {2 * LegX, 0.035F, 0.035F}, Steel);
}

void AddNetFrame(MeshBuilder& mesh) {
    constexpr float PostBottom = TableTop - 0.03F;
    constexpr float PostTop = NetTop + 0.012F;
    // From the table's edge to the middle of a post: 0.915 - 0.7625 = 0.1525. The arm below spans
    // just this.
    constexpr float Overhang = NetWidth / 2 - HalfWidth;
    mesh.ShadedBox({0, NetTop - TapeHeight / 2, 0}, {NetWidth, TapeHeight, 0.008F}, Color::White);
    for (const float side : {-1.0F, 1.0F}) {
        mesh.ShadedBox({side * NetWidth / 2, (PostBottom + PostTop) / 2, 0}, {0.028F, PostTop - PostBottom, 0.028F},
                       Steel);
        mesh.ShadedBox({side * (HalfWidth + Overhang / 2), TableTop - 0.016F, 0}, {Overhang, 0.026F, 0.03F}, Steel);
        mesh.ShadedBox({side * (HalfWidth - 0.02F), TableTop, 0}, {0.07F, 0.02F, 0.06F}, Steel);
    }
}

std::shared_ptr<const engine::Mesh> FrameMesh() {
    constexpr float TrestleZ = 0.95F;
    MeshBuilder mesh;
    AddLines(mesh);
    AddApron(mesh);
    AddNetFrame(mesh);
    AddTrestle(mesh, -TrestleZ);
    AddTrestle(mesh, TrestleZ);
    return mesh.Finish();
}

std::shared_ptr<const engine::Mesh> NetMesh() {
    MeshBuilder mesh;
    mesh.Surface(1, 1, [](float u, float v) {
        const Vec3 position{(u - 0.5F) * NetWidth, engine::Lerp(NetTop - TapeHeight, TableTop, v), 0};
        // u goes up to 2, so the texture has to repeat: each copy covers 0.915 of the width.
        return Vertex{.position = position, .normal = {0, 0, -1}, .uv = {2 * u, v}};
    });
    return mesh.Finish();
}

} // namespace

Ref<engine::MeshRenderer> BuildTable(Node parent) {
    const engine::Material paint{.texture = TableTextures().front(), .lit = false};
    const engine::Material netting{
        .texture = "textures/table/net.png", .lit = false, .transparent = true, .twoSided = true};

    const auto board = parent.AddChild("Board").Add<engine::MeshRenderer>(BoardMesh(), paint);
    parent.AddChild("Frame").Add<engine::MeshRenderer>(FrameMesh(), engine::Material{.lit = false});
    parent.AddChild("Netting").Add<engine::MeshRenderer>(NetMesh(), netting);
    return board;
}

std::vector<std::string> TableTextures() {
    return {"textures/table/blue.png", "textures/table/green.png", "textures/table/violet.png",
            "textures/table/slate.png"};
}

} // namespace scenes::models
