/*
 * Two toggles that act directly on the ball, each with a flag for its present or next setting.
 */
#include "match/ball/RigidBodyChenge.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "match/ball/BallBase.h"

RigidBodyChenge::RigidBodyChenge(Ref<BallBase> ball) : ball(ball) {}

void RigidBodyChenge::OnStart() {
    // The first press has to make a difference: at a gravity of -5 it brings -9.81.
    nextIsA = ball->grabity != gravityScale_A;
}

void RigidBodyChenge::BallSizeChenge() {
    constexpr float LargeScale = 1.5F;

    if (!chenge || !ballSizeChenge) {
        return;
    }
    enlarged = !enlarged;
    ball->GetNode().SetLocalScale(Vec3(enlarged ? LargeScale : 1));
    // The radius is scaled from its present value, so 1.5 and 1 / 1.5 cancel out over two presses.
    ball->myRD->radius *= enlarged ? LargeScale : 1 / LargeScale;
}

void RigidBodyChenge::GravityChenge() {
    if (!chenge || !gravityScaleChenge) {
        return;
    }
    ball->grabity = std::exchange(nextIsA, !nextIsA) ? gravityScale_A : gravityScale_B;
    engine::Physics::SetGravity({0, ball->grabity, 0});
}
