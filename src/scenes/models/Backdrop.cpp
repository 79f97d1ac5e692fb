/*
 * Draws a sunburst as a flat, unlit mesh of coloured wedges and stands it in front of the camera.
 * The mesh is measured in canvas units, and the node's scale turns these into world units at the
 * chosen distance.
 */
#include "scenes/models/Backdrop.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/kit/Screen.h"
#include "scenes/models/MeshBuilder.h"

#include <array>

namespace scenes {
namespace {

// Must be even: colours alternate by wedge, so an odd count would put two dark ones side by side
// at the seam.
constexpr int Wedges = 36;

/// The colours of the dark and the light wedges at a distance from the focus, in canvas units.
struct Stop {
    float distance;
    Color dark;
    Color light;
};

// Distances ascend from the focus. The last stop has one colour for both kinds of wedge, so the
// rays fade out.
constexpr std::array<Stop, 5> Stops{{
    {0, Color::Hex(0x2251B4), Color::Hex(0x2556BA)},
    {160, Color::Hex(0x1C459E), Color::Hex(0x244EA8)},
    {450, Color::Hex(0x152F70), Color::Hex(0x1C3779)},
    {800, Color::Hex(0x0E1B44), Color::Hex(0x13214A)},
    {1600, Color::Hex(0x0B1533), Color::Hex(0x0B1533)},
}};

std::shared_ptr<const engine::Mesh> SunburstMesh() {
    constexpr int Bands = static_cast<int>(Stops.size()) - 1;
    models::MeshBuilder mesh;
    for (int wedge = 0; wedge < Wedges; ++wedge) {
        mesh.Surface(1, Bands, [wedge](float across, float outwards) {
            // Rows fall exactly on stops: with 4 bands, outwards is 0, 0.25 and so on up to 1, and
            // rounding absorbs float error.
            const Stop& stop = Stops[std::lround(outwards * Bands)];
            // Wedge 35 ends on edge 36 % 36 = 0, the very points where wedge 0 begins.
            const int edge = (wedge + static_cast<int>(across)) % Wedges;
            return engine::Mesh::Vertex{
                .position = {models::OnCircle(static_cast<float>(edge) / Wedges) * stop.distance, 0},
                .normal = {0, 0, -1},
                .color = wedge % 2 == 0 ? stop.dark : stop.light};
        });
    }
    return mesh.Finish();
}

} // namespace

Node BuildBackdrop(Ref<engine::Camera> camera, Vec2 focus) {
    // Nine tenths of the way to the far plane: behind the scene, yet not clipped.
    const float distance = camera->farPlane * 0.9F;
    const Node backdrop = widgets::ModelStand(camera, "Backdrop", focus, distance);
    backdrop.SetLocalScale(Vec3(widgets::CanvasUnitAt(camera, distance)));
    backdrop.Add<engine::MeshRenderer>(SunburstMesh(), engine::Material{.lit = false});
    return backdrop;
}

} // namespace scenes
