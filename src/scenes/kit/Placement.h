#pragma once

// Putting widgets in their places. Every function here takes any widget and gives it back:
//
//     Put(IconButton(screen, "Pause", sprite::IconPause, pause), anchor::TopRight, {-24, -24});
//     Flex(Label(row, text::Stats));
//
// Inside a `Row` or a `Column` the stack does the placing, and only `Sized`, `Flex` and `Floating` matter.

#include "engine/Prelude.h"
#include "engine/ui/Layout.h"

#include <string>

namespace scenes::widgets {

namespace anchor {

inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5F, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 Left{0, 0.5F};
inline const Vec2 Center{0.5F, 0.5F};
inline const Vec2 Right{1, 0.5F};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5F, 0};
inline const Vec2 BottomRight{1, 0};

} // namespace anchor

/// A widget is a node, a component, or a struct with a `root`.
template <class Widget>
Node NodeOf(const Widget& widget) {
    if constexpr (std::is_same_v<Widget, Node>) {
        return widget;
    } else if constexpr (requires { widget.root; }) {
        return widget.root;
    } else {
        return widget->GetNode();
    }
}

/// Gives the widget this size, also in a stack. A side of 0 stays as it is.
template <class Widget>
Widget Sized(Widget widget, Vec2 size) {
    const Node node = NodeOf(widget);
    node.SetSize({size.x > 0 ? size.x : node.Size().x, size.y > 0 ? size.y : node.Size().y});
    if (node.Parent() && node.Parent().Get<ui::Stack>()) {
        const auto hint = node.GetOrAdd<ui::LayoutHint>();
        hint->size = size;
        const bool inRow = node.Parent().Get<ui::Stack>()->style.axis == ui::Axis::Horizontal;
        hint->noStretch = (inRow ? size.y : size.x) > 0;
        hint->flex = (inRow ? size.x : size.y) > 0 ? 0 : hint->flex;
    }
    return widget;
}

/// Lays the widget's own corner, edge or centre on the same one of its parent, and moves it by the offset (y up).
template <class Widget>
Widget Put(Widget widget, Vec2 anchor, Vec2 offset = {}, Vec2 size = {}) {
    const Node node = NodeOf(widget);
    const Vec2 sizeBefore = node.Size();
    node.SetAnchors(anchor, anchor);
    node.SetPivot(anchor);
    node.SetAnchoredPosition(offset);
    node.SetSize(sizeBefore);
    return Sized(widget, size);
}

/// Stretches the widget over its parent, less the margins.
template <class Widget>
Widget Fill(Widget widget, ui::Padding margins = {}) {
    const Node node = NodeOf(widget);
    node.SetAnchors({0, 0}, {1, 1});
    node.SetPivot(anchor::Center);
    node.SetSizeDelta({-margins.left - margins.right, -margins.top - margins.bottom});
    node.SetAnchoredPosition(Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0F);
    return widget;
}

/// The widget takes this share of the room that its stack has left.
template <class Widget>
Widget Flex(Widget widget, float share = 1) {
    NodeOf(widget).template GetOrAdd<ui::LayoutHint>()->flex = share;
    return widget;
}

/// Takes the widget out of its stack's hands, so that `Put` or `Fill` can place it.
template <class Widget>
Widget Floating(Widget widget) {
    NodeOf(widget).template GetOrAdd<ui::LayoutHint>()->ignore = true;
    return widget;
}

template <class Widget>
Widget Hidden(Widget widget) {
    NodeOf(widget).SetActive(false);
    return widget;
}

template <class Widget>
Widget Named(Widget widget, const std::string& name) {
    NodeOf(widget).SetName(name);
    return widget;
}

} // namespace scenes::widgets
