#include "scenes/models/Globe.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/data/Country.h"
#include "scenes/models/MeshBuilder.h"

#include <array>

namespace scenes::models {
namespace {

struct Place {
    float latitude;
    float longitude;
};

constexpr std::array<Place, CountryCount> Countries{{
    {51, 10},   // Germany
    {35, 104},  // China
    {22, 114},  // Hong Kong
    {36, 138},  // Japan
    {47, 2},    // France
    {36, 128},  // South Korea
    {40, -8},   // Portugal
    {-11, -52}, // Brazil
    {27, 30},   // Egypt
    {61, 15},   // Sweden
    {24, 121},  // Taipei
    {9, 8},     // Nigeria
    {54, 28},   // Belarus
    {56, 10},   // Denmark
    {1, 104},   // Singapore
    {48, 67},   // Kazakhstan
    {49, 31},   // Ukraine
    {51, 4},    // Belgium
    {48, 14},   // Austria
    {53, -1},   // England
    {22, 79},   // India
    {40, -4},   // Spain
    {39, -98},  // America
    {46, 25},   // Romania
    {57, -105}, // Canada
    {40, 127},  // North Korea
    {52, 5},    // Netherlands
    {52, 19},   // Poland
    {18, -66},  // Puerto Rico
    {15, 101},  // Thailand
    {47, 19},   // Hungary
    {60, 90},   // Russia
    {50, 6},    // Luxembourg
    {50, 15},   // Czech
    {49, 20},   // Slovakia
    {44, 7},    // Monaco
}};

} // namespace

Node BuildGlobe(Node parent, float radius) {
    MeshBuilder mesh;
    mesh.Sphere(radius, 48, [](Vec3) { return Color::White; });
    const Node model = parent.AddChild("Earth");
    model.Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.texture = "textures/globe.png", .gloss = 0.2F});
    return model;
}

std::vector<Vec3> GlobeCountryAngles() {
    std::vector<Vec3> angles;
    for (const Place& place : Countries) {
        const engine::Quat spin = engine::FromEuler({0, place.longitude, 0});
        const engine::Quat tilt = engine::FromEuler({-place.latitude, 0, 0});
        angles.push_back(engine::ToEuler(tilt * spin));
    }
    return angles;
}

} // namespace scenes::models
