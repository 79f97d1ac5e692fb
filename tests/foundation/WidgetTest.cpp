#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/UiFixture.h"
#include "foundation/carousel/PageGenerator.h"
#include "foundation/carousel/PageImage.h"
#include "foundation/data/Data.h"
#include "foundation/ui/AnimatorEvent.h"
#include "foundation/ui/ButtonExpansion.h"
#include "foundation/ui/CircleOutline.h"
#include "foundation/ui/DiamondTextSet.h"
#include "foundation/ui/RecycleGridLayout.h"
#include "foundation/ui/UIIgnoreHit.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class RecycleGridLayoutTest : public UiFixture {
protected:
    using Layout = RecycleGridLayout::Layout;
    using Direction = RecycleGridLayout::Direction;

    void SetUp() override {
        UiFixture::SetUp();
        const Node viewport = Panel(canvas, "Viewport", {600, 1000});
        content = viewport.AddChild("Content");
        viewport.Add<ui::ScrollView>({viewport, content});
        list = content.Add<RecycleGridLayout>();
        content.Add<ui::SizeFitter>(ui::Axis::Vertical);
        list->layout = Layout::Vertical;
        list->spacing = Vec2(10);
        list->dispNodeNum = 100;
        list->baseNode = ImageTemplate(canvas)->GetNode();
        list->onDispNode.Add([this](int index, Node /*node*/) { bound.push_back(index); });
    }

    Vec2 PlaceOf(int index) const { return content.Find(std::to_string(index)).AnchoredPosition(); }

    Node content;
    Ref<RecycleGridLayout> list;
    std::vector<int> bound;
};

TEST_F(RecycleGridLayoutTest, DraggingRebindsTheSameFewNodes) {
    list->Initialize();
    EXPECT_EQ(bound.size(), 11U);
    EXPECT_EQ(list->PreferredHeight(), 10990);
    Frames();

    bound.clear();
    Drag({360, 600}, {360, 500});
    Seconds(2);
    EXPECT_THAT(bound, ElementsAre(-1, 10));

    Drag({360, 300}, {360, 900});
    Seconds(4);
    const int first = list->currentNodeIdx();
    EXPECT_GT(first, 4);
    EXPECT_NEAR(content.AnchoredPosition().y, first * 110 + 50, 55);
    EXPECT_EQ(PlaceOf(first + 10), Vec2(0, -50 - (first + 10) * 110));
    bound.clear();
    list->CallOnDispNode();
    EXPECT_EQ(bound.front(), first);

    list->Initialize();
    EXPECT_EQ(content.Children().size(), 11U);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0));
    EXPECT_EQ(PlaceOf(0), Vec2(0, -50));
}

TEST_F(RecycleGridLayoutTest, AJumpRecyclesManyLinesInOneFrameAndStopsAtTheEnds) {
    list->Initialize();
    Frames();
    bound.clear();
    list->AdjustScroll(7);
    Frames();
    EXPECT_THAT(bound, ElementsAre(11, 12));
    EXPECT_NEAR(content.Find("7").Position().y, 0, 0.01);

    list->AdjustScroll(99);
    EXPECT_EQ(content.AnchoredPosition().y, 9990);
    list->AdjustScroll(-5);
    EXPECT_EQ(content.AnchoredPosition().y, 0);
}

TEST_F(RecycleGridLayoutTest, GridsAreCentredAcrossTheirAxis) {
    list->layout = Layout::Grid;
    list->direction = Direction::Vertical;
    list->columnNum = 3;
    list->padding = {20, 30};
    list->dispNodeNum = 4;
    list->Initialize();
    EXPECT_EQ(PlaceOf(0), Vec2(-110, -70));
    EXPECT_EQ(PlaceOf(5), Vec2(110, -180));
    EXPECT_EQ(Vec2(list->PreferredWidth(), list->PreferredHeight()), Vec2(320, 260));
    EXPECT_EQ(Vec2(list->minWidth(), list->minHeight()), Vec2(320, 260));
    EXPECT_EQ(Vec2(list->flexibleWidth(), list->flexibleHeight()), Vec2(320, 260));
    content.SetAnchoredPosition({0, -16});
    list->OnLateFrame();
    EXPECT_EQ(PlaceOf(-1), Vec2(110, 40));

    list->direction = Direction::Horizontal;
    list->Initialize();
    EXPECT_EQ(PlaceOf(0), Vec2(70, 110));
    EXPECT_EQ(PlaceOf(5), Vec2(180, -110));
    EXPECT_EQ(Vec2(list->PreferredWidth(), list->PreferredHeight()), Vec2(260, 320));
    EXPECT_TRUE(list->scrollRect->horizontal && !list->scrollRect->vertical);
}

TEST_F(RecycleGridLayoutTest, NoColumnsOrNoPitchNeitherCrashesNorHangs) {
    list->Initialize();
    list->layout = Layout::Grid;
    list->direction = Direction::Vertical;
    list->columnNum = 0;
    for (const float spacing : {10.0F, -100.0F}) {
        list->spacing = Vec2(spacing);
        list->Initialize();
        Drag({360, 300}, {360, 900});
        EXPECT_EQ(list->currentNodeIdx(), 0);
        EXPECT_EQ(content.Children().size(), 11U);
    }
}

class CarouselTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const engine::Blueprint dot{"Dot", [](Node node) {
                                        node.SetSize(Vec2(40));
                                        node.Add<ButtonExpansion>();
                                        node.Add<ui::Button>()->onClick.Add(
                                            Bind(node.Add<PageImage>({node.AddChild("On")}), &PageImage::JumpPage));
                                    }};
        const Node area = Panel(canvas, "Area", {600, 400});
        area.SetLayer(5);
        dots = canvas.AddChild("Dots");
        dots.SetAnchoredPosition({0, -300});
        blocker = Panel(canvas, "Blocker");
        blocker.SetActive(false);
        carousel = canvas.Add<PageController>({{}, dot.Instantiate(canvas).Get<PageImage>(), dots, area, {blocker}});
        carousel->moveTime = 0.2F;
        carousel->autoMoveTime = 0.2F;
    }

    void GivePages(int count) {
        pages.clear();
        for (int i = 0; i < count; ++i) {
            pages.push_back(canvas.AddChild("Page"));
        }
        canvas.Add<PageGenerator>({pages, carousel});
        Frames();
    }

    static std::vector<long> Xs(std::span<const Node> nodes) {
        std::vector<long> xs;
        for (const Node node : nodes) {
            xs.push_back(std::lround(node.LocalPosition().x));
        }
        return xs;
    }

    void Flick(float distance) {
        Drag({360, 640}, {360 + distance, 640});
        Seconds(0.3);
    }

    Ref<PageController> carousel;
    std::vector<Node> pages;
    Node dots;
    Node blocker;
};

TEST_F(CarouselTest, NewPagesReplaceTheOldOnesAndTheirDots) {
    GivePages(4);
    EXPECT_THAT(Xs(pages), ElementsAre(0, 500, 1000, -1000));
    const Node old = pages[0];
    carousel->RightButton();
    GivePages(5);
    EXPECT_FALSE(old);
    EXPECT_THAT(Xs(pages), ElementsAre(0, 500, 1000, -1000, -500));
    EXPECT_THAT(Xs(dots.Children()), ElementsAre(-100, -50, 0, 50, 100));
    EXPECT_EQ(pages[4].Layer(), 5);
}

TEST_F(CarouselTest, ButtonsGoRoundAndDotsJump) {
    GivePages(3);
    carousel->LeftButton();
    carousel->LeftButton();
    carousel->JumpPage(1);
    Seconds(0.3);
    EXPECT_EQ(carousel->GetPage(), 2);
    EXPECT_THAT(Xs(pages), ElementsAre(500, -500, 0));
    carousel->RightButton();
    Seconds(0.1);
    EXPECT_THAT(Xs(pages), ElementsAre(250, 750, -250));
    Seconds(0.2);

    Tap(dots.Children()[2]);
    Seconds(0.3);
    EXPECT_THAT(Xs(pages), ElementsAre(-1000, -500, 0));
    EXPECT_TRUE(dots.Children()[2].Find("On").IsActive());
    EXPECT_FALSE(dots.Children()[0].Find("On").IsActive());
}

TEST_F(CarouselTest, OnlyALongFlickOnTheUncoveredAreaTurnsThePage) {
    GivePages(3);
    Flick(-120);
    EXPECT_THAT(Xs(pages), ElementsAre(-500, 0, 500));
    Flick(80);
    EXPECT_THAT(Xs(pages), ElementsAre(-500, 0, -1000));
    blocker.SetActive(true);
    Flick(200);
    Drag({360, 1000}, {600, 1000});
    EXPECT_EQ(carousel->GetPage(), 1);
    blocker.SetActive(false);
    Flick(200);
    EXPECT_EQ(carousel->GetPage(), 0);
}

TEST_F(CarouselTest, TheTimerStartsOverAfterAnInterruption) {
    GivePages(3);
    carousel->StartAutoMove();
    Seconds(2.9);
    blocker.SetActive(true);
    Seconds(1);
    blocker.SetActive(false);
    Seconds(2.9);
    EXPECT_EQ(carousel->GetPage(), 0);
    Seconds(0.2);
    carousel->StopAutoMove();
    Seconds(4);
    EXPECT_EQ(carousel->GetPage(), 1);
}

TEST_F(CarouselTest, NoPageOrOneStaysPut) {
    carousel->StartAutoMove();
    for (const int count : {0, 1}) {
        GivePages(count);
        carousel->JumpPage(-1);
        carousel->JumpPage(count);
        carousel->LeftButton();
        Seconds(4);
        Flick(-200);
        EXPECT_EQ(carousel->GetPage(), 0);
    }
    EXPECT_THAT(Xs(pages), ElementsAre(0));
}

using SmallWidgetTest = UiFixture;

TEST_F(SmallWidgetTest, AnExpansionTakesPressesUnseenAndABlindButtonTakesNone) {
    const Node expansion = CountingButton(canvas).AddChild("Expansion");
    expansion.SetSize(Vec2(400));
    EXPECT_TRUE(expansion.Add<ButtonExpansion>()->Quads().empty());
    Panel(canvas, "Blind", Vec2(600)).Add<UIIgnoreHit>();
    Tap(CenterOf(canvas) + Vec2(150));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgetTest, ACounterRunsToItsTargetWithoutPassingIt) {
    const auto label = canvas.Add<ui::Text>();
    const auto counter = canvas.Add<DiamondTextSet>();
    GiveCoins(100);
    std::vector<std::string> shown;
    while (label->GetText() != "100" && shown.size() < 50) {
        Frames();
        shown.push_back(label->GetText());
    }
    ASSERT_EQ(shown.size(), 23U);
    EXPECT_THAT(std::span(shown).first(4), ElementsAre("11", "20", "29", "37"));

    counter->itemType = DiamondTextSet::ItemType::Life;
    Seconds(1);
    EXPECT_EQ(label->GetText(), "5");
}

TEST_F(SmallWidgetTest, AnAnimationEventRunsEveryActionOfItsId) {
    std::string fired;
    const auto events = canvas.Add<AnimatorEvent>();
    events->datas = {{1, [&] { fired += 'a'; }}, {2, [&] { fired += 'b'; }}, {1, {}}, {1, [&] { fired += 'c'; }}};
    events->InvokeAction(1);
    events->InvokeAction(3);
    EXPECT_EQ(fired, "ac");
}

TEST_F(SmallWidgetTest, AnOutlineIsCopiesOnACircleBeneathTheGraphic) {
    const auto image = Panel(canvas, "Outlined").Get<ui::Image>();
    image->SetColor(Color::White.WithAlpha(0.5F));
    const auto outline = image->GetNode().Add<CircleOutline>();
    const std::vector<ui::Quad> quads = image->Quads();
    ASSERT_EQ(quads.size(), 5U);
    const std::array<Vec2, 4> offsets{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_NEAR(glm::distance(quads[i].corners[2], Vec2(100) + offsets[i]), 0, 0.001);
        EXPECT_FLOAT_EQ(quads[i].color.a, 64.0F / 255);
    }
    EXPECT_EQ(quads[4].color, image->GetColor());

    outline->m_nEffectNumber = 0;
    outline->SetEffectColor(Color::White);
    EXPECT_EQ(image->Quads().size(), 1U);
}

} // namespace
