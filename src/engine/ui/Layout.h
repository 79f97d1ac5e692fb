#pragma once

// Layout runs at the end of each frame, outside in: first all widths, then all heights. It leaves inactive children
// out, and it does not look at scale or rotation, so animations can use those freely.

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

namespace engine::ui {

/// A component that knows how large its node would like to be.
class LayoutElement {
public:
    virtual float PreferredWidth() = 0;
    /// At the node's present width.
    virtual float PreferredHeight() = 0;

protected:
    ~LayoutElement() = default;
};

/// What a stack does with this child. On each axis the child gets the size given here if that is not 0, else what its
/// `LayoutElement` prefers, else it keeps its own.
class LayoutHint final : public Component {
public:
    Vec2 size{0};
    /// Above 0, the child's size along the stack is instead this share of the room that the others leave.
    float flex = 0;
    /// Keeps its size across a stack that stretches its children.
    bool noStretch = false;
    /// The stack leaves the child alone.
    bool ignore = false;
};

enum class Axis { Horizontal, Vertical };

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Puts its children in a row from the left, or in a column from the top. It prefers the size that holds them all.
class Stack final : public Component, public LayoutElement {
public:
    struct Style {
        Axis axis = Axis::Vertical;
        float spacing = 0;
        Padding padding;
        /// Where the children stand along the axis when there is room to spare.
        Align justify = Align::Center;
        /// Children fill the stack across its axis; those that do not are centred.
        bool stretch = false;
    };

    explicit Stack(Style style) : style(style) {}

    float PreferredWidth() override;
    float PreferredHeight() override;

    Style style;
};

/// Puts its children in centred rows of equal cells, from the top. It prefers the size that holds them all.
class Grid final : public Component, public LayoutElement {
public:
    struct Style {
        int columns = 1;
        Vec2 cell{100};
        Vec2 spacing{0};
        Padding padding;
    };

    explicit Grid(Style style) : style(style) {}

    float PreferredWidth() override;
    float PreferredHeight() override;

    Style style;
};

/// Gives its node, on one axis, the size that the node's `LayoutElement` prefers.
class SizeFitter final : public Component {
public:
    explicit SizeFitter(Axis axis) : axis(axis) {}

    Axis axis;
};

/// Lays out the node and all below it now, for code that needs the sizes before the frame ends.
void LayOut(Node node);

} // namespace engine::ui
