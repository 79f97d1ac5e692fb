/*
 * Keeps the gravity, casts rays against the live solid colliders and steps the live bodies one
 * after the other.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace engine::Physics {
namespace {

struct State {
    Vec3 gravity{0, -9.81F, 0};
    /// A copy, because callbacks change the list of live bodies.
    std::vector<RigidBody*> bodies;
};

RunLocal<State> state;

} // namespace

Vec3 Gravity() {
    return state->gravity;
}

void SetGravity(Vec3 gravity) {
    state->gravity = gravity;
}

std::optional<Vec3> Raycast(const Ray& ray, std::uint32_t layerMask) {
    float reach = std::numeric_limits<float>::max();
    std::optional<Vec3> nearest;
    for (const BoxCollider* collider : Scene::Live<BoxCollider>()) {
        if (collider->isTrigger || !collider->IsOnLayers(layerMask)) {
            continue;
        }
        // A ray is swept as a sphere of radius 0. Each hit shortens `reach`, so a later box counts
        // only if it is no farther than the nearest so far: after a hit at 5, one at 7 is refused.
        if (const std::optional<float> distance = collider->Bounds().Sweep(ray.origin, ray.direction, reach, 0)) {
            reach = *distance;
            nearest = ray.origin + ray.direction * reach;
        }
    }
    return nearest;
}

void Step() {
    const std::span<RigidBody* const> live = Scene::Live<RigidBody>();
    state->bodies.assign(live.begin(), live.end());
    for (RigidBody* body : state->bodies) {
        // Callbacks of a body stepped earlier may have ended this one's life since the copy was
        // made.
        if (body->IsLive()) {
            body->Step();
        }
    }
}

} // namespace engine::Physics
