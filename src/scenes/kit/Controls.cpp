/*
 * Assembles the interactive pieces of the screens out of plain nodes, pictures and labels, from
 * counters and tabs to sliders and dropdowns. Each builder adds its nodes under the given parent
 * and returns handles to the parts that the caller goes on to fill, tint or show. The larger ones
 * rest on the smaller: a check row is a menu row with a box, a list is a scroll area with a stack,
 * and a dropdown holds a list. Two watcher components read the state of nodes on every late frame,
 * so owners change a colour or a row and notify nobody.
 */
#include "scenes/kit/Controls.h"

#include "engine/ui/Group.h"
#include "engine/ui/controls/Toggle.h"
#include "scenes/Sprites.h"

namespace scenes::widgets {
namespace {

constexpr float ControlHeight = theme::SmallestHitArea;
// Shared by the input field, the dropdown's caption and its options, so that a value looks the
// same in all three.
constexpr LabelStyle FieldText{.size = 32, .align = engine::Align::Start, .oneLine = true};

/// Shows a label while a container has no active child.
class EmptyWatcher final : public engine::Component {
public:
    EmptyWatcher(Node container, Node note) : container_(container), note_(note) {}

    void OnLateFrame() override {
        const auto rows = container_.Children();
        // For a container without children `none_of` is true, so the note shows there as well as
        // when all the rows are inactive.
        note_.SetActive(std::none_of(rows.begin(), rows.end(), [](Node row) { return row.IsActive(); }));
    }

private:
    Node container_;
    Node note_;
};

/// The two blues of a tab are close, so the chosen one is also underlined and the others are written more faintly.
class TabWatcher final : public engine::Component {
public:
    TabWatcher(const ButtonParts& tab, Node underline) : tab_(tab), underline_(underline) {}

    void OnLateFrame() override {
        // The plate's colour is the only record of the choice. Any colour other than exactly
        // `theme::Blue` counts as not chosen, so an owner that used a slightly different blue
        // would lose the underline.
        const bool chosen = tab_.plate->GetColor() == theme::Blue;
        underline_.SetActive(chosen);
        tab_.label->SetColor(chosen ? theme::White : theme::Mist);
    }

private:
    ButtonParts tab_;
    Node underline_;
};

/// The dark box with a rim in which text is entered or chosen.
void PaintField(Node node) {
    Paint(node, sprite::Round24, theme::Ink);
    // The rim opts out of stacking, so it keeps covering the box even where the node lays out its
    // children.
    Floating(Fill(Paint(node.AddChild("Rim"), sprite::Outline20, theme::Edge)));
}

void BuildDropdownItem(Node item) {
    // The width of 0 is left to the list's column, which stretches its rows.
    item.SetSize({0, ControlHeight});
    AddHitArea(item);
    const Node face = Fill(item.AddChild("Face"));
    // The tick covers 20 to 60 from the right edge, and the label stops at 72, which leaves a gap
    // of 12.
    const auto mark = Put(Picture(face, sprite::IconCheck, Vec2(40), theme::Mint), anchor::Right, {-20, 0});
    Fill(ValueLabel(face, FieldText), {.left = 16, .right = 72});
    AddPressFeedback(item.Add<ui::Toggle>(NodeOf(mark)), face);
}

} // namespace

CounterParts Counter(Node parent, Sprite icon, float width, Action action) {
    const Vec2 size(width, 60);
    // Has to be read before the action is moved into the button, because a moved-from action may
    // test as empty.
    const bool pressable = static_cast<bool>(action);
    const ButtonParts button = pressable ? Pressable(parent, "Counter", size, std::move(action)) : ButtonParts();
    const Node root = pressable ? button.root : Box(parent, "Counter", size);
    // Without an action there is no separate face: the box is both root and face, and everything
    // below is added straight to it.
    const Node face = pressable ? button.face : root;
    Paint(face, sprite::Pill, theme::Ink.WithAlpha(0.9F));
    Put(Picture(face, icon, Vec2(46)), anchor::Left, {9, 0});
    if (pressable) {
        Put(IconDisc(face, sprite::IconPlus, 46), anchor::Right, {-7, 0});
    }
    const auto label = ValueLabel(face, {.size = 32, .heavy = true, .align = engine::Align::End, .oneLine = true});
    // The icon ends at 9 + 46 = 55, so the number starts at 60. The plus reaches 7 + 46 = 53 in
    // from the right, hence the margin of 62 beside it and only 24 where there is none.
    return {root, Fill(label, {.left = 60, .right = pressable ? 62.0F : 24.0F})};
}

CounterParts Counter(Node parent, DiamondTextSet::ItemType item, Action action) {
    const bool coins = item == DiamondTextSet::ItemType::Coin;
    // Coins need room for longer numbers: with a plus, 236 - 60 - 62 leaves 114 for the digits,
    // and the 176 of the lives leaves 54. Every item type but `Coin` gets the heart.
    const CounterParts counter =
        Counter(parent, coins ? sprite::Coin : sprite::Heart, coins ? 236 : 176, std::move(action));
    counter.label->GetNode().Add<DiamondTextSet>(item);
    return Named(counter, coins ? "Coins" : "Lives");
}

ButtonParts Tab(Node row, TextKey text, Action action) {
    // The flex share makes the tabs of a row divide its width evenly, whatever the 240 says.
    ButtonParts tab = Flex(Pressable(row, std::string(text.name), {240, 72}, std::move(action)));
    tab.plate = Paint(tab.face, sprite::Round24, theme::DeepBlue);
    tab.label = Fill(Label(tab.face, text, {.heavy = true, .oneLine = true}), {.left = 12, .right = 12});
    const auto underline = Put(Picture(tab.face, sprite::Pill, {72, 6}), anchor::Bottom, {0, 6});
    // The watcher keeps a copy of the parts, so the plate and the label must be set before it is
    // added. The plate starts as `DeepBlue`, so a new tab counts as not chosen until its owner
    // tints it.
    tab.root.Add<TabWatcher>(tab, NodeOf(underline));
    return tab;
}

ButtonParts MenuRow(Node parent, TextKey text, Sprite icon, Action action) {
    ButtonParts row = Pressable(parent, std::string(text.name), {0, ControlHeight}, std::move(action));
    // From here on the face is the well inside the button's own face, so that what callers add to
    // it lands in the same row as the icon and the caption.
    row.face = Fill(Well(row.face));
    Picture(row.face, icon, Vec2(44), theme::Mist);
    // The caption takes all the room that is left, which pushes anything added later to the right
    // edge.
    row.label = Flex(Label(row.face, text, {.align = engine::Align::Start, .oneLine = true}));
    return row;
}

CheckParts CheckRow(Node parent, TextKey text, Sprite icon, Action action) {
    const ButtonParts row = MenuRow(parent, text, icon, std::move(action));
    const Node box = NodeOf(Picture(row.face, sprite::Round16, Vec2(56), theme::Edge));
    // The mark covers the box completely, so showing or hiding this one node switches between a
    // ticked and an empty box. It is left active here, so the owner has to hide it for a setting
    // that is off.
    const Node mark = Fill(NodeOf(Picture(box, sprite::Round16, {}, theme::Mint)));
    Picture(mark, sprite::IconCheck, Vec2(42), theme::Ink);
    return {row.root, Named(mark, "Mark")};
}

ListParts ScrollArea(Node parent, float height) {
    ListParts list;
    list.root = Box(parent, "List", {0, height});
    AddHitArea(list.root);
    list.viewport = Fill(list.root.AddChild("Viewport"));
    list.viewport.Add<ui::Mask>();
    list.content = list.viewport.AddChild("Content");
    // Anchored to both top corners with its pivot at the top, the content follows the viewport's
    // width, and extra height extends downwards without moving the first row.
    list.content.SetAnchors(anchor::TopLeft, anchor::TopRight);
    list.content.SetPivot(anchor::Top);

    // The bar only shows the position, just outside the list's right edge; the list itself is what is dragged.
    const Node bar = list.root.AddChild("Scrollbar");
    // The bar hangs on the root and not on the viewport, whose mask would clip it outside the
    // edge. The two anchors on the right side make it as tall as the list.
    bar.SetAnchors(anchor::BottomRight, anchor::TopRight);
    bar.SetSizeDelta({8, 0});
    bar.SetAnchoredPosition({14, 0});
    const Node handle = Fill(NodeOf(Paint(bar.AddChild("Handle"), sprite::Pill, theme::Mist.WithAlpha(0.6F))));
    list.scrollbar = bar.Add<ui::Scrollbar>(ui::Axis::Vertical, handle);
    list.scrollView = list.root.Add<ui::ScrollView>({list.viewport, list.content, list.scrollbar});
    return list;
}

ListParts List(Node parent, float height, float spacing) {
    const ListParts list = ScrollArea(parent, height);
    list.content.Add<ui::Stack>(ui::Stack::Style{.spacing = spacing, .justify = engine::Align::Start, .stretch = true});
    // The fitter turns the stacked rows into the content's height, which is what there is to
    // scroll. Three rows of 100 with the default spacing of 12 make 324.
    list.content.Add<ui::SizeFitter>(ui::Axis::Vertical);
    return list;
}

Node AreaNote(Node area, TextKey text, Sprite icon) {
    const Node note = Fill(Column(area, 24, {.left = 24, .right = 24}));
    if (icon) {
        Picture(note, icon, Vec2(112), theme::Edge);
    }
    Label(note, text, {.color = theme::Mist});
    return Named(note, std::string(text.name));
}

Node ListNote(const ListParts& list, TextKey text, Sprite icon) {
    // The note belongs to the list's root, not to its content, so it neither scrolls with the rows
    // nor counts as one of them for the watcher.
    return Hidden(AreaNote(list.root, text, icon));
}

void EmptyNote(const ListParts& list, TextKey text, Sprite icon) {
    list.root.Add<EmptyWatcher>(list.content, ListNote(list, text, icon));
}

void EmptyNote(Node area, Node container, TextKey text) {
    // The container must be another node than the area. Otherwise the note would be one of the
    // children that are checked, and by showing itself it would cause itself to be hidden again.
    area.Add<EmptyWatcher>(container, NodeOf(Hidden(Fill(Label(area, text, style::Note)))));
}

Ref<ui::Slider> Slider(Node parent, float minValue, float maxValue) {
    constexpr float KnobSize = 52;
    // Centres a bar 18 thick in the height of the control.
    constexpr float Inset = (ControlHeight - 18) / 2;
    // The outer box leaves the knob room at both ends.
    const Node track = Fill(Box(parent, "Slider Box", {400, ControlHeight}).AddChild("Slider"),
                            {.left = KnobSize / 2, .right = KnobSize / 2});
    // Negative margins undo the track's own, so touches count over the whole box: 400 wide, while
    // the track is 400 - 2 * 26 = 348.
    Fill(track.AddChild("Hit Area"), {.left = -KnobSize / 2, .right = -KnobSize / 2});
    // `back()` is the hit area only as long as no other child has been added after it.
    AddHitArea(track.Children().back());
    Fill(Paint(track.AddChild("Track"), sprite::Pill, theme::Night), {.top = Inset, .bottom = Inset});
    const auto fill = Fill(Paint(track.AddChild("Fill"), sprite::Pill, theme::Mint), {.top = Inset, .bottom = Inset});
    const auto knob = Picture(track, sprite::Circle, Vec2(KnobSize));
    const auto slider = track.Add<ui::Slider>({fill, NodeOf(knob)});
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    return slider;
}

Ref<ui::InputField> InputField(Node parent, int characterLimit, TextKey placeholder) {
    const Node root = Box(parent, "Input", {400, ControlHeight});
    PaintField(root);
    // Relies on `PaintField` having put an image on the root, which now takes the touches for the
    // whole field.
    root.Get<ui::Image>()->takesHits = true;
    const Node window = Fill(root.AddChild("Window"), {.left = 24, .right = 24});
    window.Add<ui::Mask>();

    const Ref<ui::Text> label = Fill(ValueLabel(window, FieldText));
    // The masked window cuts off long text, so the label must not end it in an ellipsis. The style
    // is a copy and takes effect only when it is set again.
    engine::TextStyle sliding = label->Style();
    sliding.minSize = 0;
    sliding.ellipsis = false;
    label->SetStyle(sliding);
    // As a child of the label, the caret moves along when the text slides.
    const Node caret = Box(NodeOf(label), "Caret", {3, 42});
    Paint(caret, {}, theme::Gold);

    LabelStyle faint = FieldText;
    faint.color = theme::Mist.WithAlpha(0.55F);
    // Without a placeholder the field is given an empty node as its hint.
    const Node hint = placeholder ? NodeOf(Fill(Label(window, placeholder, faint))) : Node();
    const auto field = root.Add<ui::InputField>({label, caret, hint});
    field->characterLimit = characterLimit;
    return field;
}

Ref<ui::Dropdown> Dropdown(Node parent) {
    const Node root = Box(parent, "Dropdown", {400, ControlHeight});
    AddHitArea(root);
    const Node face = Fill(root.AddChild("Face"));
    PaintField(face);
    const auto caption = Fill(ValueLabel(face, FieldText), {.left = 24, .right = 76});
    Put(Picture(face, sprite::IconChevronDown, Vec2(40), theme::Mist), anchor::Right, {-24, 0});

    // The half row shows that there are more.
    constexpr float RowsInView = 6.5F;
    const Node list = Hidden(Box(root, "Options", {0, RowsInView * ControlHeight}));
    // The options hang 6 below the control and are as wide as it, since they are anchored to both
    // of its bottom corners.
    list.SetAnchors(anchor::BottomLeft, anchor::BottomRight);
    list.SetPivot(anchor::Top);
    list.SetAnchoredPosition({0, -6});
    PaintField(list);
    const ListParts rows = List(list, 0, 0);
    // The list was made with a height of 0 because this stretches it over the panel. The right
    // margin is 24 instead of 8 to hold the scrollbar, which stands outside the list's edge.
    Fill(rows.root, {8, 8, 24, 8});
    const Node item = Template(rows.content, "Option", BuildDropdownItem);

    // The toggle comes from the template item, so `BuildDropdownItem` has to go on adding one.
    const auto dropdown = root.Add<ui::Dropdown>({caption, list, item.Get<ui::Toggle>()});
    AddPressFeedback(dropdown, face);
    return dropdown;
}

} // namespace scenes::widgets
