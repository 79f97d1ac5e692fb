/*
 * Runs an animator on one node and judges it by the node's x, since the clips slide only x and
 * over ranges that do not overlap within a test. Time moves either through whole frames, which
 * also cover activation and the time scale, or through a direct call to Advance, which gives exact
 * steps. Event clips append letters to a string in the fixture, so order and number of firings can
 * be read from it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "support/Fixture.h"

namespace engine {
namespace {

/// Takes x from `from` to `to` in a second.
AnimationClip Slide(float from, float to) {
    return {.tracks = {{"", animate::X, {{0, from}, {1, to}}}}};
}

class AnimatorTest : public support::EngineTest {
protected:
    void SetUp() override {
        support::EngineTest::SetUp();
        node = Node::Create("Animated");
    }

    Ref<Animator> AddRacket() const {
        // The ranges tell the states apart: Idle runs from 5 to 6, Swing from 10 to 20 and then
        // back to Idle, Drop from -1 to -2.
        return node.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
            .states = {{"Idle", Slide(5, 6)}, {"Swing", Slide(10, 20), "Idle"}, {"Drop", Slide(-1, -2)}},
            .transitions = {{"motion", 1, "Swing"}, {"drop", 0, "Drop"}}}));
    }

    AnimationClip::Event Note(float time, char letter) {
        return {time, [this, letter](Node) { fired += letter; }};
    }

    float X() const { return node.LocalPosition().x; }

    Node node;
    std::string fired;
};

TEST_F(AnimatorTest, ShowsTheFirstPoseAtOnceAndLetsGoOfTheLast) {
    const auto animator = node.Add<Animator>(AnimatorController::Of(Slide(1, 2)));
    EXPECT_EQ(X(), 1);
    Seconds(2);
    EXPECT_EQ(X(), 2);
    // Normalized time goes on past the end of the one-second clip, while x stays at the last pose.
    EXPECT_NEAR(animator->NormalizedTime(), 2, 1e-3);

    // A finished clip no longer writes its pose, so a position set from outside survives the next
    // frame.
    node.SetLocalPosition({7, 0, 0});
    Frames();
    EXPECT_EQ(X(), 7);
    animator->Restart();
    EXPECT_EQ(X(), 1);
    animator->SetController(AnimatorController::Of(Slide(3, 4)));
    EXPECT_EQ(X(), 3);
}

TEST_F(AnimatorTest, AnIntegerLeadsToItsStateOnlyWhenItChanges) {
    const auto animator = AddRacket();
    animator->SetInteger("motion", 1);
    // A step of zero takes the transition without using up time, hence exactly 10.
    animator->Advance(0);
    EXPECT_EQ(X(), 10);
    // Swing uses one second and the remaining 0.25 goes into Idle: 5 + 0.25.
    animator->Advance(1.25F);
    EXPECT_EQ(X(), 5.25F);

    animator->SetInteger("motion", 1);
    EXPECT_EQ(animator->StateName(), "Idle");
    // Going through 0 makes the second 1 a change, even with no time between the two calls.
    animator->SetInteger("motion", 0);
    animator->SetInteger("motion", 1);
    EXPECT_EQ(animator->StateName(), "Swing");
}

TEST_F(AnimatorTest, DisablingHoldsAndDeactivatingResets) {
    node.SetActive(false);
    const auto animator = AddRacket();
    // The trigger is set before the node was ever active and must still be there on activation.
    animator->SetTrigger("drop");
    node.SetActive(true);
    Seconds(0.5);
    animator->SetEnabled(false);
    Seconds(1);
    animator->SetEnabled(true);
    EXPECT_NEAR(X(), -1.5, 1e-3);

    // Deactivation resets even an animator that is disabled, so x is back at the start of Idle.
    animator->SetEnabled(false);
    node.SetActive(false);
    node.SetActive(true);
    animator->SetEnabled(true);
    EXPECT_EQ(X(), 5);
}

TEST_F(AnimatorTest, OnlyUnscaledTimeGoesOnInAPause) {
    const auto animator = node.Add<Animator>(AnimatorController::Of(Slide(0, 1)));
    animator->speed = 1.5F;
    Time::SetScale(0);
    Seconds(0.5);
    EXPECT_EQ(X(), 0);
    animator->unscaledTime = true;
    // Half a second at speed 1.5 gives 0.75, although the time scale is still 0.
    Seconds(0.5);
    EXPECT_NEAR(X(), 0.75, 1e-3);
}

TEST_F(AnimatorTest, EventsFireOnceInEachPassAtAnyStepSize) {
    const AnimationClip clip{.events = {Note(0, 'a'), Note(0.5F, 'b'), Note(1, 'c')}, .loop = true};
    const auto animator = node.Add<Animator>();
    for (const int steps : {1, 9, 100}) {
        fired.clear();
        animator->SetController(AnimatorController::Of(clip));
        animator->Advance(0);
        // 2.25 passes hold a, b, c twice and a third a. One step jumps over two loop ends, nine
        // steps of 0.25 land exactly on the events, and a hundred mostly fall between them.
        for (int i = 0; i < steps; ++i) {
            animator->Advance(2.25F / static_cast<float>(steps));
        }
        EXPECT_EQ(fired, "abcabca") << steps;
    }
}

TEST_F(AnimatorTest, AnEventMayDeactivateTheNodeOrSwapTheController) {
    const auto hide = [](Node animated) { animated.SetActive(false); };
    const auto animator =
        node.Add<Animator>(AnimatorController::Of({.events = {Note(0, 'a'), {0.1F, hide}, Note(0.1F, 'x')}}));
    Seconds(1);
    node.SetActive(true);
    Seconds(1);
    // The x shares its time with the hiding event but comes after it, so it stays out in both
    // runs.
    EXPECT_EQ(fired, "aa");
    EXPECT_FALSE(node.IsActive());

    const auto swap = [animator](Node) { animator->SetController(AnimatorController::Of(Slide(3, 4))); };
    animator->SetController(AnimatorController::Of({.events = {{0.1F, swap}, Note(0.2F, 'x')}}));
    // The swap at 0.1 ends this step: the x at 0.2 is dropped, and the remaining 0.9 seconds are
    // not given to the new clip, which shows its first pose.
    animator->Advance(1);
    EXPECT_EQ(fired, "aa");
    EXPECT_EQ(X(), 3);
}

} // namespace
} // namespace engine
