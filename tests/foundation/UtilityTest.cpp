#include "foundation/utility/Utility.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/UiFixture.h"
#include "foundation/platform/AndroidApiLevel.h"
#include "foundation/platform/AppCheck.h"
#include "foundation/platform/AppQuitWatcher.h"
#include "foundation/platform/ApplicationExtensions.h"
#include "foundation/utility/ObjectPool.h"
#include "foundation/utility/TransformExtensions.h"
#include "foundation/utility/UtilityRoutines.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using UtilityTest = UiFixture;
using Images = std::vector<Ref<ui::Image>>;

TEST_F(UtilityTest, CreateNodeReusesRowsAndHidesTheRest) {
    const auto original = ImageTemplate(canvas);
    Images rows;
    int created = 0;
    const auto count = [&created](Ref<ui::Image> /*row*/) { ++created; };
    const Images first = Utility::CreateNode(3, original, rows, count);
    EXPECT_EQ(Utility::CreateNode(original, 5, rows, count).size(), 5U);
    EXPECT_EQ(Utility::CreateNode(3, original, rows, count), first);

    EXPECT_EQ(created, 5);
    EXPECT_TRUE(rows[2]->IsLive());
    EXPECT_FALSE(rows[3]->IsLive());
    EXPECT_FALSE(original->IsLive());
    EXPECT_EQ(rows[4]->GetNode().Parent(), canvas);
    EXPECT_TRUE(Utility::CreateNode(-1, original, rows).empty());
}

TEST_F(UtilityTest, CloneHidesTheTemplateOnlyWhenItCopies) {
    const auto original = ImageTemplate(canvas);
    EXPECT_TRUE(Utility::Clone(0, original).empty());
    EXPECT_TRUE(original->IsLive());
    EXPECT_EQ(Utility::Clone(original, 2).size(), 2U);
    EXPECT_EQ(Utility::FindContainsName(canvas, "Temp").size(), 2U);
    EXPECT_EQ(Utility::FindContainsName(canvas, "a", true).size(), 4U);
    EXPECT_THAT([] { Utility::Clone(0, Ref<ui::Image>()); }, testing::ThrowsMessage<std::exception>("nullだぞ"));
}

TEST_F(UtilityTest, ListSettersSkipWhatIsMissing) {
    const Node node = canvas.AddChild("Node");
    const std::vector<Ref<ui::Text>> labels{{}, Utility::GetComponentCreateIfMissing<ui::Text>(node)};
    const Images images{{}, node.Add<ui::Image>()};
    const std::vector<Ref<engine::SpriteRenderer>> planes{{}, node.Add<engine::SpriteRenderer>(SpriteA, Vec2(1))};
    Utility::SetText(labels, "12");
    Utility::SetSprite(images, SpriteA);
    Utility::SetSprite(planes, SpriteB);
    Utility::SetEnabled(images, false);
    Utility::SetActive(labels, false);

    EXPECT_EQ(labels[1]->GetText(), "12");
    EXPECT_EQ(images[1]->GetSprite(), SpriteA);
    EXPECT_EQ(planes[1]->sprite, SpriteB);
    EXPECT_FALSE(images[1]->IsEnabled());
    EXPECT_FALSE(node.IsActive());
    Utility::SetActive(std::vector{Node(), node}, true);
    EXPECT_TRUE(node.IsActive());
}

TEST_F(UtilityTest, ValueHelpersSurviveAnyIndex) {
    std::vector<int> list = Utility::ToIntList("4,x,,-2,99999999999,7", ',');
    EXPECT_EQ(Utility::GetRemove(list, -1), 0);
    EXPECT_EQ(Utility::GetRemove(list, 3), 0);
    EXPECT_EQ(Utility::GetRemove(list, 1), -2);
    Utility::Replace(list, -1, 5);
    Utility::Replace(list, 3, 9);
    EXPECT_EQ(Utility::ToConcatString(list, '/'), "4/7/0/9");
    EXPECT_EQ(Utility::ContainsRange(list, {7, 7, 8}), 2);

    std::vector<int> one{3};
    EXPECT_EQ(Utility::GetRandom(one), 3);
    EXPECT_EQ(Utility::GetRemoveRandom(one), 3);
    EXPECT_EQ(Utility::GetRandom(one), 0);
    EXPECT_EQ(Utility::ToColor("#000"), Color::Black);
    EXPECT_EQ(Utility::ToColor("nonsense"), Color::White);
}

TEST_F(UtilityTest, ThePoolHandsOutFreeCopiesBeforeMakingNewOnes) {
    const auto original = ImageTemplate(Node());
    original->GetNode().SetLocalScale(Vec3(3));
    original->GetNode().SetActive(false);
    ObjectPool<ui::Image> pool(original, canvas);
    const Images copies{pool.GetObject(), pool.GetObject(), pool.GetObject()};
    EXPECT_EQ(canvas.Children().size(), 3U);
    EXPECT_EQ(copies[0]->GetNode().LocalScale(), Vec3(1));

    pool.Clear();
    copies[0]->GetNode().Destroy();
    copies[2]->GetNode().SetEulerAngles({0, 0, 90});
    Frames();
    EXPECT_EQ(pool.GetObjectNearZ(80), copies[2]);
    EXPECT_THAT(pool.ActiveObjeList(), ElementsAre(copies[2]));
    pool.Clear();
    EXPECT_EQ(pool.GetObject(), copies[1]);
}

TEST_F(UtilityTest, TimedValuesMoveAtOnceStopForAPauseAndEndExactly) {
    const auto image = canvas.AddChild("Image").Add<ui::Image>();
    const auto label = canvas.AddChild("Label").Add<ui::Text>();
    const auto group = canvas.Add<ui::Group>();
    const auto doomed = canvas.AddChild("Doomed").Add<ui::Image>();
    Frames();
    constexpr float Duration = 3.5F * FrameSeconds;
    group->StartRoutine(Utility::UpdateTextValue(label, 0, 10, Duration, "x"));
    group->StartRoutine(Utility::UpdateAlpha(label, 0.5F, Duration));
    group->StartRoutine(Utility::UpdateAlpha(group, 0.25F, 0));
    group->StartRoutine(Utility::UpdateColor(image, Color::Clear, Duration));
    group->StartRoutine(Utility::UpdateFillAmount(image, 0.3F, Duration));
    group->StartRoutine(Utility::UpdateLocalPos(image, {1, 2, 3}, Duration));
    group->StartRoutine(Utility::UpdateLocalPosX(label, 4, Duration));
    group->StartRoutine(Utility::UpdateLocalPosY(label, 5, Duration));
    group->StartRoutine(Utility::UpdateLocalScale(image, 2, Duration));
    group->StartRoutine(Utility::UpdateLocalScale(doomed, 2, Duration));
    group->StartRoutine(Utility::UpdateColor({}, Color::Black, Duration));
    doomed->GetNode().Destroy();
    EXPECT_EQ(group->alpha, 0.25F);

    Time::SetScale(0);
    Frames(10);
    EXPECT_EQ(label->GetText(), "x2");
    Time::SetScale(1);
    Frames(4);
    EXPECT_EQ(label->GetText(), "x10");
    EXPECT_EQ(label->GetColor(), Color::White.WithAlpha(0.5F));
    EXPECT_EQ(label->GetNode().LocalPosition(), Vec3(4, 5, 0));
    EXPECT_EQ(image->GetColor(), Color::Clear);
    EXPECT_EQ(image->FillAmount(), 0.3F);
    EXPECT_EQ(image->GetNode().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(image->GetNode().LocalScale(), Vec3(2));
}

TEST_F(UtilityTest, AdjustScrollCentresARowAndRestoresTheMovement) {
    const Node viewport = Panel(canvas, "Viewport", Vec2(400));
    const Node content = Panel(viewport, "Content", {400, 2000});
    content.SetAnchors({0.5F, 1}, {0.5F, 1});
    content.SetPivot({0.5F, 1});
    const Node row = content.AddChild("Row");
    const auto scroll = viewport.Add<ui::ScrollView>({viewport, content});
    scroll->velocity.y = 500;
    scroll->StartRoutine(Utility::AdjustScroll(scroll, row));
    Frames(5);
    EXPECT_NEAR(row.Position().y, 0, 0.01);
    EXPECT_EQ(scroll->movement, ui::ScrollView::Movement::Elastic);
}

TEST_F(UtilityTest, TransformSettersChangeJustWhatTheyName) {
    using namespace TransformExtensions;
    const Node parent = Node::Create("Parent");
    const Node node = parent.AddChild("Node");
    SetPosition(parent, 10, 0, 0);
    SetLocalPosition(node, 1, 2, 5);
    KB::TransformExtensions::AddPositionY(node, 1);
    EXPECT_EQ(node.Position(), Vec3(11, 3, 5));
    KB::TransformExtensions::AddLocalScale(node, 1, 0, 0);
    EXPECT_EQ(node.LocalScale(), Vec3(2, 1, 1));
    SetLocalPosition(node, 1, 1);
    EXPECT_EQ(node.LocalPosition(), Vec3(1, 1, 0));

    SetLocalScale(node, 3);
    SetLocalScale(node, 1, 2);
    AddLocalScale(node, 1);
    EXPECT_EQ(node.LocalScale(), Vec3(2, 3, 4));
    SetSizeDelta(node, 5, 6);
    SetSizeDeltaY(node, 7);
    EXPECT_EQ(node.SizeDelta(), Vec2(5, 7));

    LookAt2D(node, Vec3(11, 9, 0), {1, 0});
    EXPECT_NEAR(node.EulerAngles().z, 90, 0.01);
    LookAt2DLocal(node, Vec3(0, 2, 0), {0, 1});
    AddLocalEulerAnglesZ(node, 5);
    EXPECT_NEAR(node.EulerAngles().z, 50, 0.01);
}

using PlatformTest = support::GameTest;

TEST_F(PlatformTest, VersionsCompareNumberByNumber) {
    struct Case {
        std::string_view left;
        std::string_view right;
        bool later;
        int order;
    };
    for (const auto [left, right, later, order] : std::initializer_list<Case>{{"1.2.0", "1.10.0", false, -1},
                                                                              {"1.10", "1.9", true, 1},
                                                                              {"1.0", "1.0", false, 0},
                                                                              {"1.0", "1.00", true, 0},
                                                                              {"1.0.1", "1.0", true, 1},
                                                                              {"1.0", "1.0.0", false, -1},
                                                                              {"1.x", "1.0", false, -2},
                                                                              {"1.x", "1", true, 1},
                                                                              {"", "1", false, -1},
                                                                              {"1", "", false, 1},
                                                                              {"", "", false, 0}}) {
        EXPECT_EQ(AppCheck::AppDifferenceCheck(left, right), later) << left << " and " << right;
        EXPECT_EQ(KB::ApplicationExtensions::CompareVersion(left, right), order) << left << " and " << right;
    }
    EXPECT_EQ(log.Count("2 : 10"), 1);
}

TEST_F(PlatformTest, TheApiLevelIsRetriedUntilItHasBeenReadOnce) {
    device.apiLevel.reset();
    EXPECT_FALSE(AndroidApiLevel::IsOlder());
    EXPECT_EQ(log.Count("the bridge does not answer"), 1);
    device.apiLevel = 25;
    EXPECT_TRUE(AndroidApiLevel::IsOlder());
    device.apiLevel = 26;
    EXPECT_TRUE(AndroidApiLevel::IsOlder());
    NewRun();
    EXPECT_FALSE(AndroidApiLevel::IsOlder());
}

TEST_F(PlatformTest, TheQuitWatcherOutlivesScenes) {
    run->Launch({.scenes = {{"Empty", [](Node) {}}}, .loadHooks = {AppQuitWatcher::Initialize}});
    engine::Scene::Load(0);
    Frames();
    EXPECT_FALSE(AppQuitWatcher::IsAppQuit());
    run->Quit();
    EXPECT_TRUE(AppQuitWatcher::IsAppQuit());
}

} // namespace
