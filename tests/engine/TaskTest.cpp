/*
 * Checks coroutine tasks and routines: what they return, when they step and how they end. A free
 * function's task depends on its own waits, while a member task of Screen ends with its component,
 * and a routine also when its node is hidden. The counters and flags passed by reference live in
 * the test, so they still tell what ran after a coroutine is gone.
 */
#include "support/Fixture.h"

namespace {

using namespace engine;
using TaskTest = support::EngineTest;

Task<int> Request(int& finished) {
    co_await Wait(1);
    co_return ++finished;
}

Task<> Fail() {
    co_await NextFrame();
    throw Failure("no network");
}

struct Screen : Component {
    Task<int> Fetch(int& finished, bool& cleanedUp) {
        const Finally cleanUp([&] { cleanedUp = true; });
        co_return co_await Request(finished) * 10;
    }

    Routine Count(int& steps) {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }

    Routine CountNested(int& steps) { co_await Count(steps); }

    Routine HideSelf(int& steps) {
        GetNode().SetActive(false);
        co_await Count(steps);
    }
};

TEST_F(TaskTest, GivesItsResultInScaledTime) {
    int finished = 0;
    bool cleanedUp = false;
    Task<int> task = Node::Create("screen").Add<Screen>()->Fetch(finished, cleanedUp);
    Time::SetScale(0);
    Seconds(2);
    EXPECT_FALSE(task.IsDone());
    // The two seconds at scale 0 counted for nothing, so the whole one-second wait is still ahead;
    // 1.05 s passes it, and the result is 1 * 10.
    Time::SetScale(1);
    Seconds(1.05);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.TakeResult(), 10);
}

TEST_F(TaskTest, AMemberEndsWithItsComponentWhileTheFreeTaskItAwaitsGoesOn) {
    int finished = 0;
    bool cleanedUp = false;
    const Node node = Node::Create("screen");
    Task<int> task = node.Add<Screen>()->Fetch(finished, cleanedUp);
    node.Destroy();
    Frames();
    EXPECT_TRUE(cleanedUp);
    EXPECT_THROW(task.TakeResult(), Cancelled);
    Seconds(1.05);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Job::RunningCount(), 0U);
}

TEST_F(TaskTest, AnErrorReachesTheAwaiterOrElseTheLog) {
    Task<> awaited = Fail();
    Fail().Detach();
    Frames();
    EXPECT_THROW(awaited.TakeResult(), Failure);
    // One line for two failures: the awaited task keeps its error for TakeResult, and only the
    // detached one logs it.
    EXPECT_EQ(log.Count("no network"), 1);
}

Task<> WaitForEver(CancellationToken token) {
    co_await WaitUntil([] { return false; }, token);
}

TEST_F(TaskTest, ACancelledWaitThrows) {
    CancellationSource source;
    Task<> task = WaitForEver(source.Token());
    Frames(3);
    source.Cancel();
    Frames();
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.TakeResult(), Cancelled);
}

TEST_F(TaskTest, ARoutineStepsOnceAFrameUntilItIsStoppedOrItsNodeIsHidden) {
    const Ref<Screen> screen = Node::Create("screen").Add<Screen>();
    int stopped = 0;
    int hidden = 0;
    const RoutineHandle handle = screen->StartRoutine(screen->CountNested(stopped));
    screen->StartRoutine(screen->Count(hidden));
    Frames(2);
    handle.Stop();
    Frames(2);

    int neverRuns = 0;
    screen->StartRoutine(screen->HideSelf(neverRuns));
    screen->GetNode().SetActive(true);
    Frames(2);
    // Starting a routine runs it up to its first wait, so "stopped" is 1 + 2 frames = 3 and
    // "hidden" is 1 + 2 + 2 = 5. Hiding the node ends its routines for good: showing it again adds
    // no steps.
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(hidden, 5);
    EXPECT_EQ(neverRuns, 0);
    EXPECT_EQ(Job::RunningCount(), 0U);
}

} // namespace
