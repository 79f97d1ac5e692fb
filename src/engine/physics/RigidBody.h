#pragma once

#include "engine/render/RenderOffset.h"

#include <cstdint>
#include <vector>

namespace engine {

class BoxCollider;

enum class ForceMode {
    /// Acts throughout the next step, against the body's mass.
    Force,
    /// Is added to the velocity at once, whatever the mass.
    VelocityChange,
};

/// A sphere about its node's origin, which `Physics` moves and turns. Setting the node's position teleports it.
/// Its spin is for the eye: it changes neither the flight nor a bounce.
class RigidBody final : public RenderOffset {
public:
    /// A body without a radius meets nothing.
    explicit RigidBody(float radius = 0);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// As a velocity change, in radians a second about the world's axes.
    void AddTorque(Vec3 torque);
    /// Stops its motion and its spin, and drops the forces that wait for the next step.
    void Halt();

    /// It is drawn between its last two steps, unless it has been teleported since. A body below another goes with it.
    Vec3 DrawOffset() const override;

    /// For `Physics`.
    void Step();

    float radius;
    float mass = 1;
    /// The shares of the velocity and of the angular velocity that are lost in a second.
    float drag = 0;
    float angularDrag = 0.05F;
    float maxAngularVelocity = 7;
    bool useGravity = true;
    /// One bit for each layer whose colliders it meets.
    std::uint32_t layerMask = ~0U;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};

private:
    /// A collider that the body has touched, or a trigger that it has been in, during this step or at its start.
    struct Meeting {
        Ref<BoxCollider> collider;
        /// Its beginning has been reported.
        bool reported = false;
    };

    void Accelerate();
    void Move();
    /// Flies straight for up to that long, and returns the seconds that are left after a bounce.
    float Fly(Vec3& position, float seconds);
    void Bounce(Vec3& position, const BoxCollider& collider);
    void Turn();

    bool Meets(const BoxCollider& collider) const;
    bool StillMeets(const BoxCollider& collider, Vec3 position) const;
    void Note(BoxCollider& collider);
    void Report(bool triggers);

    Vec3 force_{0};
    Vec3 stepStart_{0};
    Vec3 stepEnd_{0};
    std::vector<Meeting> meetings_;
};

} // namespace engine
