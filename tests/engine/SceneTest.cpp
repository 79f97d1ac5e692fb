/*
 * Checks the scene graph by having components write their own callbacks down. Each Probe appends
 * its node's name and the callback to one string owned by the fixture, and TakeCalls hands that
 * string over and empties it, so a test compares only what came since it last asked. Callbacks
 * come from launching a run and from letting frames pass, so the order of Launch, Frames and
 * TakeCalls decides what a comparison sees.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Strings.h"
#include "support/Fixture.h"

namespace {

using engine::Blueprint;
namespace Scene = engine::Scene;

class SceneTest : public support::EngineTest {
protected:
    std::string TakeCalls() { return std::string(engine::Trim(std::exchange(calls, ""))); }

    std::string calls;
};

class Probe : public engine::Component {
public:
    explicit Probe(std::string& calls) : calls_(calls) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnSceneLoaded() override { Note("loaded"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* call) { calls_ += engine::Format(" {0}.{1}", GetNode().Name(), call); }

    std::string& calls_;
};

TEST_F(SceneTest, WakesAWiredSceneInHierarchyOrderAndLeavesInactiveObjectsAsleep) {
    Node hidden;
    const auto build = [&](Node root) {
        const Node a = root.AddChild("a");
        // b gets its probe before a, yet a wakes first below: the order follows the hierarchy, not
        // the adding. c is switched off only after its probe is added and still hears nothing, so
        // waking waits until the builder is done.
        root.AddChild("b").Add<Probe>(calls);
        a.Add<Probe>(calls);
        hidden = root.AddChild("c");
        hidden.Add<Probe>(calls);
        hidden.SetActive(false);
    };
    run->Launch({.scenes = {{"First", build}}, .loadHooks = {[&] { calls += " hook"; }}});
    EXPECT_EQ(TakeCalls(), "a.create a.enable b.create b.enable a.loaded b.loaded hook a.start b.start");

    hidden.SetActive(true);
    Frames();
    EXPECT_EQ(TakeCalls(), "c.create c.enable c.start a.frame b.frame c.frame a.late b.late c.late");
}

TEST_F(SceneTest, ALoadDestroysAllButWhatIsKeptAndEmptiesItsReferences) {
    run->Launch({.scenes = {{"First", [](Node) {}}, {"Second", [](Node) {}}}});
    const Ref<Probe> lost = Node::Create("lost").Add<Probe>(calls);
    const Ref<Probe> kept = Node::Create("kept").Add<Probe>(calls);
    kept->GetNode().KeepAcrossScenes();
    Frames();
    TakeCalls();

    Scene::Load("Second");
    // Load only asks for the change; the old scene lives on into the next frame and goes after its
    // late callbacks.
    EXPECT_TRUE(lost);
    Frames();
    EXPECT_TRUE(TakeCalls().ends_with("lost.late lost.disable lost.destroy kept.loaded"));
    EXPECT_EQ(Scene::ActiveName(), "Second");
    EXPECT_TRUE(kept);

    Node::Create("takes the freed counter").Add<Probe>(calls);
    EXPECT_FALSE(lost);
    EXPECT_THROW(lost->GetNode(), engine::EmptyReference);

    NewRun();
    EXPECT_FALSE(kept);
}

TEST_F(SceneTest, ACopyIsBuiltAgainAndTakesItsTemplatesPlacementAndState) {
    const Node list = Node::Create("list");
    const Node row = Blueprint{"row", [&](Node node) { node.AddChild("label").Add<Probe>(calls); }}.Instantiate(list);
    row.SetLocalPosition({1, 2, 3});
    row.SetActive(false);
    TakeCalls();

    const Node copy = row.Copy(list);
    // The builder has run again and added a second probe, which stays silent because the copy
    // takes over the row's inactive state before anything wakes.
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(copy.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_NE(copy.Find("label"), row.Find("label"));
    EXPECT_EQ(list.Children().back(), copy);
    // The list came from Node::Create and not from a Blueprint, so there is no builder to run
    // again.
    EXPECT_THROW(list.Copy({}), std::logic_error);
}

TEST_F(SceneTest, AnExceptionInOneCallbackSparesTheOthersAndAnExclusiveNodeHasTheFrameToItself) {
    struct Thrower : engine::Component {
        void OnFrame() override { throw std::logic_error("oops"); }
    };
    Node::Create("thrower").Add<Thrower>();
    const Node after = Node::Create("after");
    after.Add<Probe>(calls);
    Frames();
    EXPECT_TRUE(TakeCalls().ends_with("after.frame after.late"));
    EXPECT_EQ(log.TakeFaults().size(), 1U);

    Scene::SetExclusive(after);
    Frames();
    EXPECT_EQ(TakeCalls(), "after.frame after.late");
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(SceneTest, TransformsAndRectanglesFollowTheirParents) {
    const Node parent = Node::Create("parent");
    const Node child = parent.AddChild("child");
    parent.SetLocalPosition({1, 0, 0});
    child.SetLocalPosition({0, 0, 2});
    parent.SetEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns the local (0, 0, 2) into (2, 0, 0), and the parent's own (1, 0, 0)
    // makes 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5);

    child.SetEulerAngles({-30, 20, 10});
    EXPECT_LT(glm::distance(child.EulerAngles(), Vec3(330, 20, 10)), 1e-3);

    const Node bar = parent.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5F, 1});
    bar.SetSizeDelta({-20, 30});
    bar.SetAnchoredPosition({0, -5});
    parent.SetSize({200, 100});
    // Width is the anchors' span of the parent plus the delta, 200 * 1 - 20 = 180; the anchors
    // span no height, so 0 + 30. The pivot hangs from the top edge, 50 above the centre, and moves
    // 5 down to 45.
    EXPECT_EQ(bar.Size(), Vec2(180, 30));
    EXPECT_EQ(bar.LocalPosition(), Vec3(0, 45, 0));
}

} // namespace
