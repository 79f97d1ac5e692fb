#pragma once

// Layout runs at the end of each frame, outside in: first all widths, then all heights. It leaves inactive children
// out, and it does not look at scale or rotation, so animations can use those freely.

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <span>
#include <vector>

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
/// `LayoutElement` prefers, else it keeps its own. Preferred widths give way where the stack is too narrow for them.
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

/// A component that sizes or places nodes.
class LayoutDriver {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    ~LayoutDriver() = default;
};

/// The base of whatever places its children. It keeps the children that take part, with their components already looked
/// up.
class LayoutContainer : public Component, public LayoutElement, public LayoutDriver {
protected:
    struct Child {
        Node node;
        /// Either may be null.
        const LayoutHint* hint = nullptr;
        LayoutElement* element = nullptr;
    };

    std::span<const Child> Children();

private:
    std::vector<Child> candidates_;
    std::vector<Child> children_;
    std::uint64_t sceneVersion_ = 0;
};

/// Puts its children in a row from the left, or in a column from the top. It prefers the size that holds them all.
class Stack final : public LayoutContainer {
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
    void Arrange(Axis axis) override;

    Style style;

private:
    /// What a child asks for on one axis.
    struct Claim {
        float size = 0;
        float flex = 0;
        /// The size is only a preference, and may shrink.
        bool yields = false;
    };

    Claim ClaimOf(const Child& child, Axis axis) const;
    float Preferred(Axis axis);
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
};

/// Gives its node, on one axis, the size that the node's `LayoutElement` prefers.
class SizeFitter final : public Component, public LayoutDriver {
public:
    explicit SizeFitter(Axis axis) : axis(axis) {}

    void Arrange(Axis passAxis) override;

    Axis axis;

private:
    LayoutElement* element_ = nullptr;
};

/// Lays out the node and all below it now, for code that needs the sizes before the frame ends.
void LayOut(Node node);

} // namespace engine::ui
