#pragma once

// Containers, pictures and labels. None of them takes touches.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Placement.h"
#include "scenes/kit/TextKey.h"
#include "scenes/kit/Theme.h"

#include <string>

namespace scenes::widgets {

/// An empty rectangle.
Node Box(Node parent, std::string name, Vec2 size = {});

/// Children side by side, centred.
Node Row(Node parent, float spacing = theme::Gap, ui::Padding padding = {});
/// Children one below the other, each as wide as the column unless it is `Sized`.
Node Column(Node parent, float spacing = theme::Gap, ui::Padding padding = {});
/// Takes the room that a stack has left.
Node Spacer(Node stack);
/// A hidden child for code to copy. Each copy is built anew by `build`.
Node Template(Node parent, std::string name, std::function<void(Node)> build);

/// At the sprite's natural size unless another is given, and never stretched by a stack.
Ref<ui::Image> Picture(Node parent, Sprite sprite, Vec2 size = {}, Color color = theme::White);
/// Gives the node itself a background: a sliced sprite, or without one a plain colour.
Ref<ui::Image> Paint(Node node, Sprite sprite, Color color = theme::White);
/// A row on a sliced background, as wide as what it holds.
Node Plaque(Node parent, std::string name, float height, ui::Padding padding, Sprite sprite,
            Color color = theme::White);
/// An icon on a mint disc.
Node IconDisc(Node parent, Sprite icon, float size);
/// The dark, rounded row that holds a line of a dialog or of a list.
Node Well(Node parent, float height = 72);

struct LabelStyle {
    float size = 30;
    Color color = theme::White;
    /// The heavier face, for numbers and headings.
    bool heavy = false;
    engine::Align align = engine::Align::Center;
    /// Stays on one line, and is cut with an ellipsis if shrinking is not enough.
    bool oneLine = false;
};

namespace style {

inline constexpr LabelStyle Heading{.size = 38, .heavy = true};
inline constexpr LabelStyle Body{};
inline constexpr LabelStyle Note{.size = 26, .color = theme::Mist};
/// The name at the left of a well, and its value at the right.
inline constexpr LabelStyle Caption{.size = 28, .color = theme::Mist, .align = engine::Align::Start, .oneLine = true};
inline constexpr LabelStyle Figure{.size = 34, .heavy = true, .align = engine::Align::End, .oneLine = true};
inline constexpr LabelStyle Coins{.size = 40, .color = theme::Gold, .heavy = true, .oneLine = true};

} // namespace style

/// A text of the table, which follows the language. Like every label, it wraps and shrinks to fit its rectangle.
Ref<ui::Text> Label(Node parent, TextKey text, const LabelStyle& look = style::Body);
/// A label for code to fill.
Ref<ui::Text> ValueLabel(Node parent, const LabelStyle& look = style::Body);
/// A picture with a label for code to fill beside it, such as a price.
Ref<ui::Text> IconLabel(Node parent, Sprite icon, const LabelStyle& look = style::Coins);
/// A well with a caption at the left; gives the label for its value at the right.
Ref<ui::Text> FigureRow(Node parent, TextKey caption);
/// Rims a label in ink, so that it can be read over the play area.
Ref<ui::Text> Outlined(Ref<ui::Text> label);

/// A dark track of this size; gives the bar that fills it.
Ref<ui::Image> Meter(Node parent, Vec2 size, Color color = theme::Mint);
/// The dot at a corner of its parent that says something is waiting.
Node Badge(Node parent);

} // namespace scenes::widgets
