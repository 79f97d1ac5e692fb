#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Layout.h"

#include <list>

/// The content of a scroll view that shows any number of items with just the nodes that the viewport needs and one
/// spare line. A line that leaves the viewport moves to the other end and is bound to other items.
///
/// It prefers the size of the whole list: give its node a `ui::SizeFitter` along the scroll axis.
class RecycleGridLayout final : public engine::Component, public ui::LayoutElement {
public:
    enum class Layout { Horizontal = 0, Vertical = 1, Grid = 2 };
    enum class Direction { Horizontal = 0, Vertical = 1 };

    /// An item's index and the node that now stands for it. The index may lie outside the data, on either side, and
    /// the listener must then hide the node.
    using DispNodeEvent = engine::Event<int, Node>;

    /// Makes the nodes that are missing, binds them from item 0 on and scrolls to the start. Call it whenever the data
    /// has changed, once the viewport has its size.
    void Initialize();
    /// Raises `onDispNode` again for every node.
    void CallOnDispNode() const;
    /// Brings an item to the middle of the viewport, as far as the ends allow.
    void AdjustScroll(int index);

    /// The item of the first node.
    int currentNodeIdx() const { return firstIndex_; }
    /// How many nodes a line has.
    int currentColumnNum() const { return layout == Layout::Grid ? columnNum : 1; }

    /// The size of the whole list. It asks for no less, and for no more.
    float preferredWidth() const { return PreferredSize().x; }
    float preferredHeight() const { return PreferredSize().y; }
    float minWidth() const { return preferredWidth(); }
    float minHeight() const { return preferredHeight(); }
    float flexibleWidth() const { return preferredWidth(); }
    float flexibleHeight() const { return preferredHeight(); }
    static constexpr int layoutPriority = 0;

    float PreferredWidth() override { return preferredWidth(); }
    float PreferredHeight() override { return preferredHeight(); }

    void OnLateFrame() override;

    /// The nearest one above, unless another is set.
    Ref<ui::ScrollView> scrollRect;
    Layout layout = Layout::Horizontal;
    /// The way that a grid scrolls.
    Direction direction = Direction::Horizontal;
    /// A grid's nodes across the scroll axis.
    int columnNum = 1;
    Vec2 size{100};
    Vec2 spacing{100};
    /// x before the first line, y after the last.
    Vec2 padding{0};
    /// The template of the nodes.
    Node baseNode;
    /// How many items there are.
    int dispNodeNum = 0;
    DispNodeEvent onDispNode;

private:
    bool HasKnownLayout() const { return layout >= Layout::Horizontal && layout <= Layout::Grid; }
    Direction scrollDirection() const;
    bool ScrollsVertically() const { return scrollDirection() == Direction::Vertical; }
    float Along(Vec2 vector) const { return ScrollsVertically() ? vector.y : vector.x; }
    float Across(Vec2 vector) const { return ScrollsVertically() ? vector.x : vector.y; }
    float nodeSize() const { return Along(size); }
    float nodeSpacing() const { return Along(spacing); }
    float LinePitch() const { return nodeSize() + nodeSpacing(); }
    /// 0 at the start of the list, and falling as the player goes on.
    float scrollPos() const;

    /// -1 when no nodes can be made.
    int GetCreateNodeCount() const;
    Vec2 GetAnchoredPosition(int index) const;
    Vec2 PreferredSize() const;

    void TakeOverScrollView();
    void CreateMissingNodes();
    void Place(Node node, int index) const;
    void ResetScroll() const;
    void RecycleLineForward();
    void RecycleLineBackward();

    /// Node j stands for item `currentNodeIdx` + j.
    std::list<Node> itemList;
    int firstIndex_ = 0;
    /// The part of `scrollPos` that recycling has made up for.
    float scrollDiff = 0;
};
