/*
 * Moves a sphere through one fixed step and tells components what it met. `Move` calls `Fly` for
 * each straight stretch up to an obstacle, and `Bounce` sets the velocity for the next stretch. On
 * the way `Fly` notes obstacles and triggers in `meetings_`. `Report` then reads that list, once
 * for contacts and once for triggers, and keeps the meetings that go on. The order matters:
 * reports judge the position where the move ended.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// A body that arrives more slowly than this stays on the surface.
constexpr float SlowestBounce = 0.3F;
/// A contact lasts while the gap is no wider than this.
constexpr float ContactGap = 0.001F;
/// A body that is wedged in gives up the rest of its step.
constexpr int MostBouncesInStep = 8;
constexpr std::size_t UsualMeetings = 16;

// The share of the speed that one step leaves. With a drag of 2 and a step of 0.02 s it is 0.96; a
// huge drag gives 0 and does not reverse the motion.
float Damping(float drag) {
    return Clamp01(1 - drag * Time::FixedStep);
}

void Tell(Node listener, void (Component::*callback)(Node), Node other) {
    // By index: a callback may add components.
    for (std::size_t i = 0; i < listener.Components().size(); ++i) {
        // Asked for each component in its turn, since an earlier callback may have switched it
        // off.
        if (Component& component = *listener.Components()[i]; component.IsLive()) {
            Log::Guarded([&] { (component.*callback)(other); });
        }
    }
}

void TellBoth(Node body, void (Component::*callback)(Node), Node collider) {
    Tell(body, callback, collider);
    Tell(collider, callback, body);
}

} // namespace

RigidBody::RigidBody(float radius) : radius(radius) {
    meetings_.reserve(UsualMeetings);
}

// `Force` collects until the next step and is divided by the mass there. Any other mode changes
// the velocity at once, whatever the mass.
void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    (mode == ForceMode::Force ? force_ : velocity) += force;
}

void RigidBody::AddTorque(Vec3 torque) {
    angularVelocity += torque;
}

void RigidBody::Halt() {
    velocity = angularVelocity = force_ = Vec3(0);
}

Vec3 RigidBody::DrawOffset() const {
    const Node parent = GetNode().Parent();
    const Vec3 carried = parent ? DrawnPosition(parent) - parent.Position() : Vec3(0);
    // Something else has moved the node since the step, and sliding it there would show a path it
    // never took.
    const bool teleported = GetNode().Position() != stepEnd_;
    return teleported ? carried : carried + (stepStart_ - stepEnd_) * (1 - Time::FixedStepFraction());
}

void RigidBody::Step() {
    Accelerate();
    Move();
    Turn();
    Report(false);
    Report(true);
}

void RigidBody::Accelerate() {
    // Taking the force also clears it, so it acts for one step. Gravity is an acceleration already
    // and is not divided by the mass.
    const Vec3 acceleration = std::exchange(force_, Vec3(0)) / mass + (useGravity ? Physics::Gravity() : Vec3(0));
    velocity = (velocity + acceleration * Time::FixedStep) * Damping(drag);
}

void RigidBody::Move() {
    const Node node = GetNode();
    stepStart_ = node.Position();

    Vec3 position = stepStart_;
    float seconds = Time::FixedStep;
    for (int bounces = 0; bounces < MostBouncesInStep && seconds > 0; ++bounces) {
        seconds = Fly(position, seconds);
    }
    if (position != stepStart_) {
        node.SetPosition(position);
    }
    // Read back from the node, because `DrawOffset` compares it exactly and the node may not give
    // back the very same numbers.
    stepEnd_ = node.Position();
}

// Flies straight until the first obstacle or the end of the time, and returns the seconds left. At
// speed 2, an obstacle after 0.01 uses 0.005 s, so 0.015 s of 0.02 s remain.
float RigidBody::Fly(Vec3& position, float seconds) {
    const float speed = glm::length(velocity);
    const Vec3 direction = speed > 0 ? velocity / speed : Vec3(0);
    const std::span<BoxCollider* const> colliders = Scene::Live<BoxCollider>();

    float reach = speed * seconds;
    BoxCollider* obstacle = nullptr;
    for (BoxCollider* collider : colliders) {
        if (collider->isTrigger || !Meets(*collider)) {
            continue;
        }
        if (const std::optional<float> distance = collider->Bounds().Sweep(position, direction, reach, radius)) {
            // Later colliders have to be at least as near, so the last one found is the nearest.
            reach = *distance;
            obstacle = collider;
        }
    }
    // Triggers wait until `reach` is final, or one behind the obstacle would be noted. A sweep
    // finds nothing for a body that rests or moves outwards, so overlap at the start is asked too.
    for (BoxCollider* collider : colliders) {
        if (collider->isTrigger && Meets(*collider) &&
            (StillMeets(*collider, position) || collider->Bounds().Sweep(position, direction, reach, radius))) {
            Note(*collider);
        }
    }

    position += direction * reach;
    if (obstacle == nullptr) {
        return 0;
    }
    Note(*obstacle);
    Bounce(position, *obstacle);
    // An obstacle is found only by a moving body, so `speed` is not 0 here.
    return seconds - reach / speed;
}

void RigidBody::Bounce(Vec3& position, const BoxCollider& collider) {
    const auto [distance, normal] = collider.Bounds().SeparationOf(position);
    // Pushes a body that has sunk in back to the surface.
    position += normal * std::max(radius - distance, 0.0F);

    const float arrivalSpeed = -glm::dot(velocity, normal);
    // Takes out the speed into the surface and leaves the speed along it. For (3, -4, 0) on a
    // floor, 4 is taken and (3, 0, 0) stays; friction 0.5 and bounce 0.5 then give (1.5, 2, 0).
    velocity += normal * arrivalSpeed;
    if (arrivalSpeed >= SlowestBounce) {
        velocity = velocity * (1 - collider.surface.friction) + normal * arrivalSpeed * collider.surface.bounce;
    } else {
        // Rounding must not leave a trace of speed into an edge, or the body would meet it again at once.
        constexpr float Clearance = 1e-5F;
        velocity += normal * Clearance;
    }
}

void RigidBody::Turn() {
    const float rate = glm::length(angularVelocity);
    if (rate == 0) {
        return;
    }
    const Vec3 axis = angularVelocity / rate;
    // The limit applies after the drag, and the turn below already uses the new rate.
    const float newRate = std::min(rate * Damping(angularDrag), maxAngularVelocity);
    angularVelocity = axis * newRate;
    GetNode().SetRotation(glm::normalize(glm::angleAxis(newRate * Time::FixedStep, axis) * GetNode().Rotation()));
}

bool RigidBody::Meets(const BoxCollider& collider) const {
    return radius > 0 && collider.IsOnLayers(layerMask);
}

bool RigidBody::StillMeets(const BoxCollider& collider, Vec3 position) const {
    const auto [distance, normal] = collider.Bounds().SeparationOf(position);
    if (collider.isTrigger) {
        return distance <= radius + ContactGap;
    }
    // A body that has just bounced still touches, but its speed will carry it out of the gap
    // within a step, so the contact ends now.
    const bool leaving = glm::dot(velocity, normal) * Time::FixedStep > ContactGap;
    return distance <= radius + ContactGap && !leaving;
}

void RigidBody::Note(BoxCollider& collider) {
    // A collider is listed once, however often the body meets it in a step.
    const auto isThis = [&collider](const Meeting& meeting) { return meeting.collider.Get() == &collider; };
    if (std::none_of(meetings_.begin(), meetings_.end(), isThis)) {
        meetings_.push_back({.collider = &collider});
    }
}

void RigidBody::Report(bool triggers) {
    const auto onBegin = triggers ? &Component::OnTriggerEnter : &Component::OnContactBegin;
    const auto onEnd = triggers ? &Component::OnTriggerExit : &Component::OnContactEnd;

    for (Meeting& meeting : meetings_) {
        // A copy, because the entry is cleared before the end is told.
        const Ref<BoxCollider> collider = meeting.collider;
        if (!collider || !collider->IsLive()) {
            meeting.collider = nullptr;
            continue;
        }
        if (collider->isTrigger != triggers) {
            continue;
        }
        // Judged before a callback can move the body or change its velocity.
        const bool goesOn = StillMeets(*collider, stepEnd_);
        if (!std::exchange(meeting.reported, true)) {
            TellBoth(GetNode(), onBegin, collider->GetNode());
        }
        if (!goesOn) {
            meeting.collider = nullptr;
            TellBoth(GetNode(), onEnd, collider->GetNode());
        }
    }
    // Cleared entries go after the loop, since erasing inside it would upset the iteration.
    std::erase_if(meetings_, [](const Meeting& meeting) { return !meeting.collider; });
}

} // namespace engine
