#pragma once

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/ui/DiamondTextSet.h"
#include "scenes/kit/Buttons.h"

namespace scenes::widgets {

struct CounterParts {
    Node root;
    Ref<ui::Text> label;
};

/// A dark pill with an icon and a number for code to fill. With an action it is a button, and shows a plus.
CounterParts Counter(Node parent, Sprite icon, float width, Action action = {});
/// The same, following the stored coins or lives.
CounterParts Counter(Node parent, DiamondTextSet::ItemType item, Action action = {});

/// One of a row of tabs. Its owner tints the plate: `theme::Blue` when chosen, `theme::DeepBlue` or darker when not.
ButtonParts Tab(Node row, TextKey text, Action action);

/// A well with an icon and a caption, all of it a button. What is added to its face stands at its right.
ButtonParts MenuRow(Node parent, TextKey text, Sprite icon, Action action);

struct CheckParts {
    Node root;
    /// Shown by its owner while the setting is on.
    Node mark;
};

/// A menu row with a check box.
CheckParts CheckRow(Node parent, TextKey text, Sprite icon, Action action);

struct ListParts {
    Node root;
    Ref<ui::ScrollView> scrollView;
    Ref<ui::Scrollbar> scrollbar;
    Node viewport;
    /// Hangs from the top of the viewport, as wide as it.
    Node content;
};

/// A vertical scroll view whose content is the caller's to lay out and to size.
ListParts ScrollArea(Node parent, float height);
/// A scroll area whose content is a column that grows with its rows.
ListParts List(Node parent, float height, float spacing = 12);
/// A message under an icon in the middle of an area, named after its text.
Node AreaNote(Node area, TextKey text, Sprite icon = {});
/// A hidden one in the middle of a list, to stand in place of its rows.
Node ListNote(const ListParts& list, TextKey text, Sprite icon = {});
/// One that shows itself while the list has no active row.
void EmptyNote(const ListParts& list, TextKey text, Sprite icon = {});
/// A small one in the middle of any area, for the children of a container.
void EmptyNote(Node area, Node container, TextKey text);

Ref<ui::Slider> Slider(Node parent, float minValue, float maxValue);
Ref<ui::InputField> InputField(Node parent, int characterLimit, TextKey placeholder = {});
Ref<ui::Dropdown> Dropdown(Node parent);

} // namespace scenes::widgets
