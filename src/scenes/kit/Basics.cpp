/*
 * Builds the plain pieces of the interface by adding nodes and components under a given parent.
 * The larger pieces are made of the smaller ones: a well is a painted row, and a figure row is a
 * well with two labels. Each function returns the node or component that its caller is likely to
 * go on with, so calls can be nested in the placement helpers. Texts all pass through one
 * function, which keeps their fonts and shrinking alike.
 */
#include "scenes/kit/Basics.h"

#include "foundation/localization/LocalizationText.h"
#include "foundation/ui/CircleOutline.h"
#include "scenes/Sprites.h"

namespace scenes::widgets {

Node Box(Node parent, std::string name, Vec2 size) {
    const Node box = parent.AddChild(std::move(name));
    box.SetSize(size);
    return box;
}

Node Row(Node parent, float spacing, ui::Padding padding) {
    const Node row = parent.AddChild("Row");
    row.Add<ui::Stack>(ui::Stack::Style{.axis = ui::Axis::Horizontal, .spacing = spacing, .padding = padding});
    return row;
}

Node Column(Node parent, float spacing, ui::Padding padding) {
    const Node column = parent.AddChild("Column");
    column.Add<ui::Stack>(ui::Stack::Style{.spacing = spacing, .padding = padding, .stretch = true});
    return column;
}

Node Spacer(Node stack) {
    return Flex(Box(stack, "Spacer"));
}

// As `build` runs again for each copy, whatever it captures by reference must still be alive when
// a copy is made.
Node Template(Node parent, std::string name, std::function<void(Node)> build) {
    return Hidden(engine::Blueprint{std::move(name), std::move(build)}.Instantiate(parent));
}

// Only a size of zero both ways means the natural size; with one side zero, the size is used as
// given.
Ref<ui::Image> Picture(Node parent, Sprite sprite, Vec2 size, Color color) {
    const Vec2 natural(sprite.width, sprite.height);
    return Sized(Paint(parent.AddChild("Picture"), sprite, color), size == Vec2(0) ? natural : size);
}

Ref<ui::Image> Paint(Node node, Sprite sprite, Color color) {
    return node.Add<ui::Image>(sprite, color);
}

// The height is fixed and the width starts at 0, for the fitter to set from the content. The name
// replaces the "Row" given by `Row`.
Node Plaque(Node parent, std::string name, float height, ui::Padding padding, Sprite sprite, Color color) {
    const Node plaque = Sized(Row(parent, 12, padding), {0, height});
    plaque.SetName(std::move(name));
    plaque.Add<ui::SizeFitter>(ui::Axis::Horizontal);
    Paint(plaque, sprite, color);
    return plaque;
}

// At 0.68 of the disc, even the corners of a square icon stay inside the circle, as its diagonal
// is about 0.96 of the diameter.
Node IconDisc(Node parent, Sprite icon, float size) {
    const Node disc = NodeOf(Picture(parent, sprite::Circle, Vec2(size), theme::Mint));
    Picture(disc, icon, Vec2(size * 0.68F), theme::Ink);
    return disc;
}

Node Well(Node parent, float height) {
    const Node well = Row(parent, theme::Gap, {.left = 24, .right = 24});
    Paint(well, sprite::Round16, theme::Ink);
    return Sized(Named(well, "Well"), {0, height});
}

Ref<ui::Text> Label(Node parent, TextKey text, const LabelStyle& look) {
    const Ref<ui::Text> label = Named(ValueLabel(parent, look), std::string(text.name) + " Label");
    label->GetNode().Add<Kitebase::Localization::LocalizationText>(text.key);
    return label;
}

Ref<ui::Text> ValueLabel(Node parent, const LabelStyle& look) {
    // Any smaller, and the heavier face fills in the strokes of a kanji.
    constexpr float SmallestHeavyText = 30;
    const bool heavy = look.heavy && look.size >= SmallestHeavyText;
    // The minimum never exceeds the size asked for, so a label at or below `SmallestText` keeps
    // its size instead of shrinking.
    const engine::TextStyle textStyle{.font = heavy ? theme::BlackFont : theme::BoldFont,
                                      .size = look.size,
                                      .minSize = std::min(theme::SmallestText, look.size),
                                      .align = look.align,
                                      .wrap = !look.oneLine,
                                      .ellipsis = look.oneLine};
    return parent.AddChild("Label").Add<ui::Text>(textStyle, look.color);
}

Ref<ui::Text> IconLabel(Node parent, Sprite icon, const LabelStyle& look) {
    const Node row = Row(parent, 12);
    Picture(row, icon, Vec2(look.size * 1.3F));
    return ValueLabel(row, look);
}

Ref<ui::Text> FigureRow(Node parent, TextKey caption) {
    const Node well = Well(parent);
    // The caption takes the spare width, which pushes the value to the right end.
    Flex(Label(well, caption, style::Caption));
    return ValueLabel(well, style::Figure);
}

// The rim is 2.5 wide up to size 45 and grows from there, to 4 at size 72. The size is read once,
// so a later change of style does not alter the rim.
Ref<ui::Text> Outlined(Ref<ui::Text> label) {
    constexpr int Copies = 8;
    label->GetNode().Add<CircleOutline>(theme::Ink, std::max(2.5F, label->Style().size / 18), Copies);
    return label;
}

// The bar covers the whole track until the caller changes it.
Ref<ui::Image> Meter(Node parent, Vec2 size, Color color) {
    const Node track = Sized(Box(parent, "Meter"), size);
    Paint(track, sprite::Pill, theme::Night);
    return Fill(Paint(track.AddChild("Bar"), sprite::Pill, color));
}

Node Badge(Node parent) {
    const auto dot = Picture(parent, sprite::Circle, Vec2(26), theme::Coral);
    return NodeOf(Put(Floating(Named(dot, "Badge")), anchor::TopRight, {6, 6}));
}

} // namespace scenes::widgets
