/*
 * Checks the built models by casting rays at their meshes and reading the texture coordinates
 * where they land, without drawing anything. Look does the casting. The tests use it to find gaps
 * in the hall, racket faces that are mirrored or upside down, and a globe turned to the wrong
 * place; the texture test just reads the named files.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/models/Globe.h"
#include "scenes/models/Hall.h"
#include "scenes/models/RacketModels.h"
#include "scenes/models/Table.h"
#include "support/Fixture.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include <optional>

namespace {

using namespace scenes::models;
using ModelsTest = support::EngineTest;

/// The texture coordinates of the nearest front face that a ray meets on or below a node.
std::optional<Vec2> Look(Node model, Vec3 origin, Vec3 direction) {
    std::optional<Vec2> seen;
    float nearest = std::numeric_limits<float>::max();
    model.Visit([&](Node node) {
        const auto renderer = node.Get<engine::MeshRenderer>();
        if (!renderer) {
            return;
        }
        const Vec3 from = node.ToLocal(origin);
        // The ray is taken into the node's space, so the vertices can be used as they are. This
        // vector is left at its transformed length, which makes distance a multiple of the world
        // direction, comparable between nodes of different scale.
        const Vec3 along = node.ToLocal(origin + direction) - from;
        const engine::Mesh& mesh = *renderer->mesh;
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const auto& a = mesh.vertices[mesh.indices[first]];
            const auto& b = mesh.vertices[mesh.indices[first + 1]];
            const auto& c = mesh.vertices[mesh.indices[first + 2]];
            // The cross product is the face's normal, and a negative product with the ray means
            // that the two oppose each other. Faces seen from behind are passed through, as if
            // they were not there.
            const bool facing = glm::dot(glm::cross(b.position - a.position, c.position - a.position), along) < 0;
            Vec2 weights;
            float distance = 0;
            if (facing &&
                glm::intersectRayTriangle(from, along, a.position, b.position, c.position, weights, distance) &&
                distance > 0 && distance < nearest) {
                nearest = distance;
                // The weights belong to b and c, and a has the rest: with 0.25 and 0.5, the result
                // is a quarter of a, a quarter of b and half of c.
                seen = a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y;
            }
        }
    });
    return seen;
}

TEST_F(ModelsTest, TheHallFillsTheViewFromTheCamerasFarthestPoses) {
    const Node hall = BuildHall();
    // Half the width and half the height of the view at distance 1 from the eye.
    const Vec2 halfView{0.394F, 0.7F};
    for (const Vec3& eye : {Vec3(-2, 2.2F, -2.5F), Vec3(2, 2.2F, -5.5F), Vec3(-2, 4.6F, -5.5F), Vec3(2, 4.6F, -3.1F)}) {
        for (const float yaw : {-20.0F, 0.0F, 20.0F}) {
            for (int column = -2; column <= 2; ++column) {
                for (int row = -8; row <= 8; ++row) {
                    // Column and row are scaled to the range -1 to 1 and then to the view: column
                    // 1, row -4 gives (0.197, -0.35, 1) before the turn. The edges are included,
                    // and there are 1020 rays in all.
                    const Vec3 ray =
                        engine::FromEuler({30, yaw, 0}) * Vec3(Vec2(column, row) / Vec2(2, 8) * halfView, 1);
                    ASSERT_TRUE(Look(hall, eye, ray)) << "yaw " << yaw << " at " << column << ", " << row;
                }
            }
        }
    }
}

TEST_F(ModelsTest, RacketsShowTheirFaceUnmirroredOnBothSidesAndUprightAsTheyAreHeld) {
    const std::vector<engine::Blueprint> models = RacketModels();
    ASSERT_EQ(models.size(), 5U);
    for (std::size_t number = 0; number < models.size(); ++number) {
        const Node racket = models[number].Instantiate();
        // These two are held the other way up, so they are turned by 180 degrees before they are
        // looked at.
        const bool penHold = number == 0 || number == 4;
        // The half turn brings the other side before the same ray.
        for (const float yaw : {0.0F, 180.0F}) {
            racket.SetLocalEulerAngles({0, yaw, penHold ? 180 : 0});
            const std::optional<Vec2> upperRight = Look(racket, {0.05F, 0.06F, -1}, {0, 0, 1});
            ASSERT_TRUE(upperRight) << models[number].name;
            // The ray meets the racket right of and above its middle, and v runs downwards, so u
            // must be high and v low. A mirrored face would give a low u, and one upside down a
            // high v.
            EXPECT_GT(upperRight->x, 0.6F) << models[number].name;
            EXPECT_LT(upperRight->y, 0.4F) << models[number].name;
        }
    }
}

TEST_F(ModelsTest, EveryFaceAndBoardHasItsTexture) {
    std::vector<std::string> textures = TableTextures();
    for (const engine::Material& material : RacketMaterials()) {
        textures.push_back(material.texture);
    }
    for (const std::string& texture : textures) {
        // An expectation and not an assertion, so one run names every texture that cannot be read.
        EXPECT_NO_THROW(engine::Assets::Read(texture)) << texture;
    }
}

TEST_F(ModelsTest, TheGlobeTurnsACountryToTheCamera) {
    constexpr int Japan = 3;
    const Node globe = BuildGlobe(Node::Create("Globe"), 1);
    globe.SetLocalEulerAngles(GlobeCountryAngles()[Japan]);

    const std::optional<Vec2> middle = Look(globe, {0, 0, -3}, {0, 0, 1});
    ASSERT_TRUE(middle);
    // The texture spans 360 degrees of longitude from -180, and 180 of latitude down from 90.
    // Longitude 138 is thus u = 0.883, and latitude 36 is v = 0.3.
    EXPECT_NEAR(middle->x * 360 - 180, 138, 1);
    EXPECT_NEAR(90 - middle->y * 180, 36, 1);
}

} // namespace
