/*
 * Steps the physics by hand and compares velocity, position and reported contacts of one small
 * ball with values worked out on paper. A step lasts 0.02 seconds, which most of the numbers rest
 * on. Boxes serve as floor, wall or trigger, and a listener on the ball writes down the events in
 * order. The last test runs through frames instead, because it concerns what is drawn between
 * steps.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/Fixture.h"
#include "support/Matchers.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;

constexpr float Radius = 0.03F;

// Keeps contacts and triggers in one list, so their order and any repeats show.
class EventLog : public Component {
public:
    void OnContactBegin(Node other) override { events.push_back("begin " + other.Name()); }
    void OnContactEnd(Node other) override { events.push_back("end " + other.Name()); }
    void OnTriggerEnter(Node other) override { events.push_back("enter " + other.Name()); }
    void OnTriggerExit(Node other) override { events.push_back("exit " + other.Name()); }

    std::vector<std::string> events;
};

class PhysicsTest : public support::EngineTest {
protected:
    void SetUp() override {
        support::EngineTest::SetUp();
        ball = Node::Create("ball");
        body = ball.Add<RigidBody>(Radius);
        // Without gravity a thrown ball keeps its velocity until it meets something, which keeps
        // the expected numbers simple.
        body->useGravity = false;
        heard = ball.Add<EventLog>();
    }

    template <class Kind>
    static Node AddBox(std::string name, Vec3 position, Vec3 size, Kind kind) {
        const Node node = Node::Create(std::move(name));
        node.SetPosition(position);
        node.Add<BoxCollider>(size, kind);
        return node;
    }

    /// Its top is at height 0.
    static Node AddFloor() { return AddBox("floor", {0, -0.5F, 0}, {2, 1, 2}, BoxCollider::Surface{0.8F, 0.1F}); }

    // Moves the ball without clearing what was heard, so events of earlier throws stay in the
    // list.
    void Throw(Vec3 from, Vec3 velocity) {
        ball.SetPosition(from);
        body->velocity = velocity;
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Physics::Step();
        }
    }

    Node ball;
    Ref<RigidBody> body;
    Ref<EventLog> heard;
};

TEST_F(PhysicsTest, AForceLastsOneStepAndAVelocityChangeIgnoresTheMass) {
    body->mass = 0.5F;
    body->drag = 5;
    body->AddForce({25, 0, 0});
    body->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    // The velocity change shows at once, while the force waits for the step.
    EXPECT_EQ(body->velocity, Vec3(0, 0, 2));

    Steps(1);
    // The force adds 25 / 0.5 * 0.02 = 1 to x, and then drag takes 5 * 0.02, a tenth, from both
    // axes. The position moves with the new velocity: 0.9 * 0.02 = 0.018.
    EXPECT_THAT(body->velocity, IsNear(Vec3(0.9F, 0, 1.8F)));
    EXPECT_THAT(ball.Position(), IsNear(Vec3(0.018F, 0, 0.036F)));
    Steps(1);
    EXPECT_THAT(body->velocity, IsNear(Vec3(0.81F, 0, 1.62F)));
}

TEST_F(PhysicsTest, ABounceKeepsItsSharesAndReportsBothEndsInOneStep) {
    AddFloor();
    Throw({0, Radius + 0.1F, 0}, {1, -10, 0});
    Steps(1);
    // The floor returns 0.8 of the speed towards it and takes 0.1 of the speed along it.
    EXPECT_THAT(body->velocity, IsNear(Vec3(0.9F, 8, 0)));
    // The ball falls 0.1 in the first half of the step and rises 0.08 in the second. Sideways it
    // covers 0.01 + 0.009.
    EXPECT_THAT(ball.Position(), IsNear(Vec3(0.019F, Radius + 0.08F, 0)));
    EXPECT_THAT(heard->events, ElementsAre("begin floor", "end floor"));
}

TEST_F(PhysicsTest, AnEdgeTurnsTheBallAsideAndACornerCanBeMissed) {
    AddBox("block", {-1, -1, -1}, {2, 2, 2}, BoxCollider::Surface{.bounce = 1});
    // At this distance the ball touches the edge at 45 degrees, so a fall straight down turns into
    // a flight straight along x.
    const float slant = Radius / std::sqrt(2.0F);
    Throw({slant, 0.1F, -1}, {0, -10, 0});
    Steps(1);
    EXPECT_NEAR(body->velocity.x, 10, 0.02F);
    EXPECT_NEAR(body->velocity.y, 0, 0.02F);

    // Each offset alone is less than the radius, but together they put the corner at 1.05 radii. A
    // box merely widened by the radius would wrongly be hit here.
    Throw({slant * 1.05F, 0.1F, slant * 1.05F}, {0, -10, 0});
    Steps(1);
    EXPECT_EQ(body->velocity, Vec3(0, -10, 0));
}

TEST_F(PhysicsTest, ADroppedBallComesToRestAndStaysInContactUntilItRollsOff) {
    AddFloor();
    body->useGravity = true;
    Throw({0, 0.5F, 0}, {});
    Steps(300);
    EXPECT_NEAR(ball.Position().y, Radius, 1e-3F);
    // The bounces have begun and ended contacts, but the last one begun stays open while the ball
    // rests.
    EXPECT_EQ(heard->events.back(), "begin floor");

    heard->events.clear();
    body->velocity = {1, 0, 0};
    // At a speed of 1 these steps cover at most 0.9, and the floor reaches to 1. The next thirty
    // take the ball over its edge.
    Steps(45);
    EXPECT_THAT(heard->events, ElementsAre());
    Steps(30);
    EXPECT_THAT(heard->events, ElementsAre("end floor"));
}

TEST_F(PhysicsTest, NoSpeedCarriesTheBallThroughAThinWall) {
    AddBox("wall", {}, {4, 4, 0.002F}, BoxCollider::Surface{.bounce = 0.5F});
    for (float speed = 100; speed < 1e7F; speed *= 1.01F) {
        // Starting at least 0.04 away leaves the ball clear of the wall, whose near face is at
        // -0.001.
        const Vec3 from{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, -0.04F)};
        const Vec3 target{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), 0};
        Throw(from, glm::normalize(target - from) * speed);
        // The longest way is about 3 units and the slowest throw makes 2 in a step, so one step
        // would not always be enough.
        Steps(2);
        ASSERT_LT(ball.Position().z, 0) << speed;
        ASSERT_LT(body->velocity.z, 0) << speed;
    }
}

TEST_F(PhysicsTest, ATriggerNoticesAFastBallAndABallThatItWalksInto) {
    const Node gate = AddBox("gate", {0, 0, 1}, {1, 1, 0.01F}, BoxCollider::Trigger);
    const Ref<EventLog> gateHeard = gate.Add<EventLog>();
    // The ball covers 10 units in this step and is never inside the gate at either end of it.
    Throw({}, {0, 0, 500});
    Steps(1);
    EXPECT_EQ(body->velocity.z, 500);
    EXPECT_THAT(heard->events, ElementsAre("enter gate", "exit gate"));

    // Putting the ball back across the gate is no flight through it and adds no event.
    Throw({}, {});
    Steps(1);
    gate.SetPosition({});
    // The resting ball is entered once, and the further steps do not report it again.
    Steps(3);
    EXPECT_THAT(gateHeard->events, ElementsAre("enter ball", "exit ball", "enter ball"));
}

TEST_F(PhysicsTest, RaysAndBodiesMeetOnlyTheirLayers) {
    AddFloor();
    AddBox("shelf", {0, 1, 0}, {2, 0, 2}, BoxCollider::Surface{}).SetLayer(3);
    const Ray ray{{0, 2, 0}, glm::normalize(Vec3(0.25F, -1, 0))};
    // The ray moves 0.25 sideways for each unit down, so it meets the shelf at x = 0.25 and, where
    // the mask leaves the shelf out, the floor at 0.5.
    EXPECT_THAT(Physics::Raycast(ray, ~0U).value(), IsNear(Vec3(0.25F, 1, 0)));
    EXPECT_THAT(Physics::Raycast(ray, 1U).value(), IsNear(Vec3(0.5F, 0, 0)));
    EXPECT_FALSE(Physics::Raycast({{0, 2, 0}, {0, 0, 1}}, ~0U));

    body->layerMask = 1U;
    Throw({0, 1.5F, 0}, {0, -100, 0});
    // The fall of 2 units leads through the shelf, which is not in the body's mask, and on to the
    // floor.
    Steps(1);
    EXPECT_THAT(heard->events, ElementsAre("begin floor", "end floor"));
}

TEST_F(PhysicsTest, TheEyeSeesAnEvenFlightAndNoSmearAfterATeleport) {
    Throw({}, {6, 0, 0});
    Frames(2);
    // A frame at sixty a second should show 0.1 of movement, but a step moves the ball by 0.12.
    // Twelve frames hold only ten steps, so the offset has to fill in the frames without one.
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 seen = ball.Position() + body->DrawOffset();
        Frames(1);
        EXPECT_THAT(ball.Position() + body->DrawOffset() - seen, IsNear(Vec3(0.1F, 0, 0)));
    }
    ball.SetPosition({-5, 0, 0});
    EXPECT_EQ(body->DrawOffset(), Vec3(0));
}

} // namespace
} // namespace engine
