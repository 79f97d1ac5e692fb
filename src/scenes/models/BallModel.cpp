#include "scenes/models/BallModel.h"

#include "engine/render/MeshRenderer.h"
#include "scenes/models/MeshBuilder.h"

namespace scenes::models {

Node BuildBallModel(Node parent, float radius) {
    // Brighter than white, so that even its shaded side stands out from the hall.
    static constexpr Color Glow{1.34F, 1.22F, 1.0F};

    MeshBuilder mesh;
    // A stamp on either side shows the spin.
    mesh.Sphere(radius, 24, [](Vec3 normal) {
        const float stamp = glm::smoothstep(0.9F, 0.98F, std::abs(normal.x + normal.z) / std::sqrt(2.0F));
        return engine::Lerp(Color::White, Color::Hex(0xFFB870), stamp) * Glow;
    });
    const Node model = parent.AddChild("BallModel");
    model.Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.gloss = 0.3F});
    return model;
}

} // namespace scenes::models
