/*
 * Drives the UI as a player would, with queued touches, wheel turns and keys, and checks hits,
 * drawing, layout and the controls. UiTest supplies a canvas and records the clicks and the latest
 * state of its buttons; the scroll and input field fixtures build their control on top of it.
 * Input and changes to nodes take effect as frames run, so tests advance frames or seconds before
 * they look at results. Positions are in canvas units from the centre, and At turns them into
 * screen points.
 */
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/Fixture.h"

namespace engine::ui {
namespace {

Node Box(Node parent, Vec2 size, Vec2 position = {0, 0}) {
    const Node box = parent.AddChild("Box");
    box.SetSize(size);
    box.SetAnchoredPosition(position);
    return box;
}

Node Solid(Node parent, Vec2 size, Vec2 position = {0, 0}) {
    const Node box = Box(parent, size, position);
    box.Add<Image>()->takesHits = true;
    return box;
}

/// One pixel is one canvas unit here.
class UiTest : public support::EngineTest {
protected:
    void SetUp() override {
        support::EngineTest::SetUp();
        Screen::SetSize(CanvasSize);
        canvas = Node::Create("Canvas");
        canvas.Add<Canvas>(0);
    }

    Node CountingButton(Node parent, Vec2 position = {0, 0}) {
        const Node node = Solid(parent, {200, 100}, position);
        const auto button = node.Add<Button>();
        button->onClick.Add([this] { ++clicks; });
        // The fixture keeps a single state, so with several buttons it shows whichever changed
        // last.
        button->onStateChanged.Add([this](Button::State newState) { state = newState; });
        return node;
    }

    std::vector<DrawList::Entry> Drawn() const {
        DrawList list;
        // Only the fixture's own canvas is collected; a second canvas made by a test would not
        // appear.
        list.Collect(*canvas.Get<Canvas>());
        return list.entries;
    }

    static Vec2 At(float x, float y) { return CanvasToScreen({x, y}); }

    Node canvas;
    int clicks = 0;
    Button::State state = Button::State::Normal;
};

TEST_F(UiTest, HitsFollowOrderMasksGroupsAndScale) {
    // The canvas keeps its shape of 720 by 1280: at a height of 640 it is scaled by 0.5 to a width
    // of 360, which leaves 320 pixels on either side.
    Screen::SetSize({1000, 640});
    EXPECT_EQ(CanvasViewport(), (Rect{320, 0, 360, 640}));
    const Node back = Solid(canvas, {2000, 2000});
    const Node window = Box(canvas, {100, 100});
    window.Add<Mask>();
    const Node front = Solid(window, {300, 300});
    const Node other = Node::Create("Other");
    other.Add<Canvas>(-1);
    const Node backdrop = Solid(other, {50, 50});

    // Hits come topmost first. Front is the later sibling, and the canvas of order -1 comes last.
    EXPECT_EQ(HitsAt(At(0, 0)), (std::vector{front, back, backdrop}));
    // The mask ends at 50 and the backdrop at 25, so only the back is left at 100, although front
    // itself reaches to 150.
    EXPECT_EQ(HitsAt(At(100, 0)), std::vector{back});
    // Back reaches to 1000, but the canvas ends at 360, and a point beside it does not count as
    // UI.
    EXPECT_FALSE(IsOverUi(At(400, 0)));
    front.SetLocalScale(Vec3(0));
    back.Add<Group>()->takesHits = false;
    EXPECT_EQ(HitsAt(At(0, 0)), std::vector{backdrop});
}

TEST_F(UiTest, DrawsWithTheAlphaAndClipOfItsParents) {
    canvas.Add<Group>()->alpha = 0.5F;
    const Node window = Box(canvas, {100, 100}, {10, 0});
    window.Add<Mask>();
    window.Add<Group>()->alpha = 0.5F;
    window.SetLocalScale(Vec3(2));
    // Position and size both double with the window: the centre is at 10 + 2 * 50 = 110 and the
    // side is 40, so the quad runs from 90 to 130. It crosses the clip's edge at 110 and is still
    // drawn with whole corners.
    Solid(window, {20, 20}, {50, 0});
    // This one begins at 190, wholly outside the clip, and so yields no entry.
    Solid(window, {20, 20}, {100, 0});

    const auto entries = Drawn();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].quad.color.a, 0.25F);
    EXPECT_EQ(entries[0].quad.corners, Quad::CornersOf({90, -20, 40, 40}));
    EXPECT_EQ(entries[0].clip, (Rect{-90, -100, 200, 200}));
}

TEST_F(UiTest, ASlicedImageKeepsTheShapeOfItsCorners) {
    const auto image = Box(canvas, {200, 100}).Add<Image>(Sprite{"pill", 80, 80, {20, 20, 20, 20}});
    ASSERT_EQ(image->Quads().size(), 9U);
    // The last quad is the top right corner. It keeps its 20 units whatever the size of the image,
    // and its region starts at 60 / 80 = 0.75.
    EXPECT_EQ(image->Quads().back().corners, Quad::CornersOf({80, 30, 20, 20}));
    EXPECT_EQ(image->Quads().back().region, (Rect{0.75F, 0.75F, 0.25F, 0.25F}));
    // A tenth of 200 leaves 20 units for two borders of 20, so the corners shrink by half. They do
    // so in both directions, which keeps them from being squashed.
    image->SetFillAmount(0.1F);
    EXPECT_EQ(image->Quads().back().corners, Quad::CornersOf({-90, 40, 10, 10}));
}

TEST_F(UiTest, AFittedColumnGrowsWithItsWrappedText) {
    const Node column = Box(canvas, {300, 0});
    column.Add<Stack>(Stack::Style{.spacing = 10, .padding = {20, 5, 20, 15}, .stretch = true});
    column.Add<SizeFitter>(Axis::Vertical);
    const Node header = Box(column, {0, 40});
    // An inactive child must add neither its height nor a gap to the column.
    Box(column, {0, 500}).SetActive(false);
    const auto text = column.AddChild("Text").Add<Text>();
    text->SetText("Short");
    Frames();
    const float oneLine = text->GetNode().Size().y;

    text->SetText("A sentence that is much too long for one line");
    Frames();
    const Vec2 textSize = text->GetNode().Size();
    EXPECT_GT(textSize.y, oneLine * 1.9F);
    EXPECT_FALSE(text->Layout().overflows);
    EXPECT_EQ(textSize.x, 260);
    // The 70 is padding of 5 and 15, the header's 40 and one gap of 10. The text's width of 260 is
    // 300 less 20 on each side.
    EXPECT_EQ(column.Size().y, 70 + textSize.y);
    // The header's centre lies 5 of padding and half of its 40 below the top.
    EXPECT_EQ(header.Position().y, column.Size().y / 2 - 25);
}

TEST_F(UiTest, RowsShareTheirRoom) {
    const Node row = Box(canvas, {400, 50});
    row.Add<Stack>(Stack::Style{.axis = Axis::Horizontal});
    const Node fixed = Box(row, {100, 20});
    const auto hint = Box(row, {0, 20}).Add<LayoutHint>();
    // With flex the box takes what the fixed one leaves, 400 - 100 = 300, and the fixed box moves
    // to the left end at -200 + 50.
    hint->flex = 1;
    LayOut(canvas);
    EXPECT_EQ(fixed.Position().x, -150);
    EXPECT_EQ(hint->GetNode().Size().x, 300);

    // An ignored box takes no room, so the fixed one is alone and stands in the middle.
    hint->ignore = true;
    Frames();
    EXPECT_EQ(fixed.Position().x, 0);
}

TEST_F(UiTest, AButtonClicksOnlyIfNothingComesBetweenPressAndRelease) {
    struct Case {
        const char* name;
        std::function<void(Node)> meanwhile;
        int clicks;
    };
    const Case cases[] = {
        {"nothing", [](Node) {}, 1},
        {"shrinks from under the finger", [](Node node) { node.SetLocalScale(Vec3(0.9F)); }, 1},
        {"finger moves within it", [this](Node) { MoveTo(At(0, 0)); }, 1},
        {"finger leaves", [this](Node) { MoveTo(At(300, 0)); }, 0},
        {"hidden", [](Node node) { node.SetActive(false); }, 0},
        {"hidden and shown", [](Node node) { node.SetActive(false), node.SetActive(true); }, 0},
        {"destroyed", [](Node node) { node.Destroy(); }, 0},
        {"disabled", [](Node node) { node.Get<Button>()->SetInteractable(false); }, 0},
        {"group closes", [](Node node) { node.Parent().Add<Group>()->interactable = false; }, 0},
        {"covered", [](Node node) { Solid(node.Parent(), CanvasSize); }, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        clicks = 0;
        const Node panel = canvas.AddChild("Panel");
        const Node button = CountingButton(panel);
        // The press lands 2 units inside the edge. After the shrink to 0.9 the edge is at 90, so
        // the resting finger is outside the button and still has to click.
        Press(At(98, 0));
        EXPECT_EQ(state, Button::State::Pressed);
        each.meanwhile(button);
        Frames();
        Release();
        EXPECT_EQ(clicks, each.clicks);
        EXPECT_NE(state, Button::State::Pressed);
        // Hiding the panel keeps its button, and the cover from the last case, away from the next
        // press.
        panel.SetActive(false);
    }
}

/// A window 400 high on content that is 2000 high.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const Node viewport = Solid(canvas, {400, 400});
        viewport.Add<Mask>();
        content = Box(viewport, {400, 2000});
        // Anchors and pivot at the top make the anchored y the distance scrolled: 0 at the top and
        // 2000 - 400 = 1600 at the end.
        content.SetAnchors({0.5F, 1}, {0.5F, 1});
        content.SetPivot({0.5F, 1});
        const Node track = Solid(canvas, {20, 400}, {300, 0});
        bar = track.Add<Scrollbar>(Axis::Vertical, track.AddChild("Handle"));
        view = viewport.Add<ScrollView>({viewport, content, bar});
        // With the game's time stopped, flings and springs must still move, so they cannot depend
        // on scaled time.
        Time::SetScale(0);
        Frames();
    }

    float Scrolled() const { return content.AnchoredPosition().y; }

    Node content;
    Ref<Scrollbar> bar;
    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, NeitherADragNorCatchingAFlingClicks) {
    CountingButton(content).SetSize({400, 2000});
    // A movement of 8 units is still a tap: it clicks and does not scroll.
    Drag(At(0, 0), At(0, 8));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    Press(At(0, -150));
    MoveTo(At(0, -130));
    // At 20 units the view takes the finger over and the button drops its press.
    EXPECT_EQ(state, Button::State::Normal);
    MoveTo(At(0, -100));
    Release();
    EXPECT_NEAR(Scrolled(), 65, 15);
    Frames(10);
    const float caught = Scrolled();
    EXPECT_GT(caught, 150);
    // Touching the moving content only stops it. The same tap clicks further down, once the
    // content is at rest.
    Tap(At(0, 0));
    Seconds(1);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(clicks, 1);
    // The bar runs the other way from the scroll: 1 at the top and 0 at the end.
    EXPECT_NEAR(bar->Value(), 1 - caught / 1600, 1e-4);

    Tap(At(0, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBack) {
    Press(At(0, 150));
    MoveTo(At(0, -150));
    // The finger pulls 300 units past the top, but the content gives less than half of that.
    EXPECT_NEAR(Scrolled(), -120, 30);
    Release();
    Seconds(1.5);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    view->velocity = {0, 8000};
    // The throw has to pass the end at 1600 before it springs back, or the checks below would hold
    // without any overshoot.
    EXPECT_TRUE(Until([this] { return Scrolled() > 1620; }));
    Seconds(1.5);
    EXPECT_NEAR(Scrolled(), 1600, 0.01);
    EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(ScrollViewTest, TakesTheWheelSmoothlyAndFollowsItsBar) {
    // The wheel acts on what lies under the pointer, so the pointer is put over the view first.
    Input::Queue(HoverEvent{At(0, 0)});
    Input::Queue(WheelEvent{-2});
    Frames();
    // Two notches are worth 220 units in all, and the first frame covers only a part of them.
    EXPECT_NEAR(Scrolled(), 60, 40);
    Seconds(1);
    EXPECT_NEAR(Scrolled(), 220, 0.1);

    // The finger ends 100 units below the track, and the scroll must stop at 1600 all the same.
    Drag(At(300, 100), At(300, -300));
    EXPECT_NEAR(Scrolled(), 1600, 0.01);
}

TEST_F(ScrollViewTest, ABarValueSetBeforeTheContentIsLaidOutHolds) {
    canvas.SetActive(false);
    content.SetSize({400, 0});
    content.Add<Stack>(Stack::Style{});
    content.Add<SizeFitter>(Axis::Vertical);
    Box(content, {100, 1400});
    // The content has no height yet. Once the layout makes it 1400 high, 0.3 means (1 - 0.3) *
    // (1400 - 400) = 700.
    bar->SetValue(0.3F);
    canvas.SetActive(true);
    // The first frame shows that the value is applied in time, the later ones that view and bar do
    // not push each other away from it.
    for (const int frames : {1, 30}) {
        Frames(frames);
        EXPECT_NEAR(Scrolled(), 700, 0.01);
        EXPECT_EQ(bar->Value(), 0.3F);
    }
}

TEST_F(ScrollViewTest, ASliderInTheListTakesOnlySidewaysDrags) {
    // The content's centre is 800 units below the middle of the window, so this offset puts the
    // slider right at the middle.
    const auto slider = Solid(content, {200, 60}, {0, 800}).Add<Slider>(Slider::View{});
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Tap(slider->GetNode());
    EXPECT_EQ(slider->Value(), 5);
    // Mostly sideways, so the slider takes it: (63 + 100) / 200 * 10 = 8.15, which rounds to 8.
    Drag(At(0, 0), At(63, 25));
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_EQ(Scrolled(), 0);

    // Mostly upwards, so the list scrolls; the slider keeps 8 although the finger went down near
    // its left end.
    Drag(At(-90, 0), At(-70, 100));
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_GT(Scrolled(), 80);
}

TEST_F(UiTest, AnOpenDropdownIsAboveEverythingAndClosesWithoutSideEffects) {
    const Node root = Solid(canvas, {200, 50}, {0, 75});
    root.Add<Mask>();
    // The list hangs below its root and thus outside the root's mask, which must not clip it once
    // it is open.
    const Node list = Box(root, {200, 100}, {0, -75});
    list.Add<Stack>(Stack::Style{});
    list.SetActive(false);
    const auto buildRow = [](Node row) {
        Solid(row, {200, 50}).Add<Text>();
        row.SetSize({200, 50});
        row.Add<Toggle>(row.AddChild("Mark"));
    };
    const Node item = Blueprint{"Row", buildRow}.Instantiate(list);
    item.SetActive(false);
    const auto dropdown = root.Add<Dropdown>({root.AddChild("Caption").Add<Text>(), list, item.Get<Toggle>()});
    dropdown->SetOptions({"One", "Two"});
    // This button is added later and lies at the same place as the list, so a tap on a row would
    // click it if the list did not come out on top.
    CountingButton(canvas);
    const Node elsewhere = CountingButton(canvas, {0, -400});

    Tap(root);
    // The last quad drawn has to lie between -50 and 0, which is the place of the second row.
    EXPECT_NEAR(Drawn().back().quad.corners[0].y, -25, 25);
    Tap(FindVisible("Row"));
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(dropdown->Caption()->GetText(), "Two");
    EXPECT_FALSE(list.IsActive());

    Tap(root);
    // The mark is visible in the row that was chosen before.
    EXPECT_EQ(FindVisible("Mark").Parent(), FindVisible("Row"));
    // The tap that closes the list is used up by that, so the button under it gets no click.
    Tap(elsewhere);
    EXPECT_FALSE(list.IsActive());
    EXPECT_EQ(clicks, 0);

    Tap(root);
    Back();
    EXPECT_FALSE(list.IsActive());
    // The list consumes the back key, and the rest of the game does not see it.
    EXPECT_FALSE(Input::BackPressed());
}

class InputFieldTest : public UiTest {
protected:
    using Kind = TextEvent::Kind;

    void SetUp() override {
        UiTest::SetUp();
        const Node root = Solid(canvas, {200, 60});
        label = Box(root, {200, 60}).Add<Text>(TextStyle{.align = Align::Start, .wrap = false});
        caret = Box(label->GetNode(), {2, 40});
        field = root.Add<InputField>({label, caret, root.AddChild("Hint")});
        field->onValueChanged.Add([this](const std::string& text) { reported = text; });
        // The tap gives the field the focus, without which it would not take the keys that follow.
        Tap(root);
    }

    void Key(Kind kind, std::string text = "") {
        Input::Queue(TextEvent{kind, std::move(text)});
        Frames();
    }

    Ref<Text> label;
    Node caret;
    Ref<InputField> field;
    std::string reported;
};

TEST_F(InputFieldTest, EditsWholeCharactersWithinTheLimit) {
    field->characterLimit = 4;
    // The line break and the invalid byte are dropped before the limit applies, and the limit
    // counts characters: 卓球ab is 4 of them in 8 bytes.
    Key(Kind::Insert, "卓\n\xFF球ab-too-long");
    EXPECT_EQ(reported, "卓球ab");
    EXPECT_FALSE(FindVisible("Hint"));
    // From the end, two steps left and a backspace remove 球. At the start a backspace does nothing
    // and a delete removes 卓, which leaves ab with the caret after a.
    for (const Kind kind :
         {Kind::Left, Kind::Left, Kind::Backspace, Kind::Home, Kind::Backspace, Kind::Delete, Kind::Right}) {
        Key(kind);
    }
    Key(Kind::Insert, "é");
    Key(Kind::End);
    Key(Kind::Delete);
    // Three characters are there, so only the first of these two fits.
    Key(Kind::Insert, "!?");
    EXPECT_EQ(reported, "aéb!");

    Tap(At(-99, 0));
    Key(Kind::Delete);
    EXPECT_EQ(reported, "éb!");
}

TEST_F(InputFieldTest, ACompositionShowsInPlaceUntilItIsCommitted) {
    field->SetText("ab");
    Key(Kind::Left);
    Key(Kind::Compose, "たま");
    EXPECT_EQ(label->GetText(), "aたまb");
    // Text in composition shows in the label but is not yet part of the field's value.
    EXPECT_EQ(field->GetText(), "ab");
    // The underline spans just the two composed characters, 28 units each.
    EXPECT_NEAR(FindVisible("Underline").Size().x, 56, 1);
    Key(Kind::Insert, "球");
    EXPECT_EQ(label->GetText(), "a球b");
    EXPECT_FALSE(FindVisible("Underline"));

    Key(Kind::Compose, "ね");
    // Leaving the field commits an open composition instead of dropping it.
    Tap(At(0, 300));
    EXPECT_EQ(reported, "a球ねb");
    EXPECT_FALSE(TextInputArea());
}

TEST_F(InputFieldTest, KeepsTheCaretInViewAndTheBackKeyToItself) {
    EXPECT_EQ(TextInputArea(), (Rect{260, 610, 200, 60}));
    Key(Kind::Insert, std::string(40, 'W'));
    // Forty letters are wider than the field, so the text shifts until the caret stands at the
    // right edge, 100 less its own 2 units.
    EXPECT_NEAR(caret.Position().x, 98, 0.1);
    Key(Kind::Home);
    EXPECT_NEAR(caret.Position().x, -100, 0.1);

    Back();
    EXPECT_FALSE(Input::BackPressed());
    // The first back key has ended the editing. If it had not, this delete at the start would
    // leave 39 letters.
    Key(Kind::Delete);
    EXPECT_EQ(reported.size(), 40U);
    Back();
    EXPECT_TRUE(Input::BackPressed());
}

} // namespace
} // namespace engine::ui
