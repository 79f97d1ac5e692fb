/*
 * Shows a long list with just enough nodes to cover the viewport, moving lines from one end to the
 * other as the content scrolls. `Initialize` creates and places the nodes; `OnLateFrame` then
 * compares the scroll position with `scrollDiff`, the distance already made up by recycling, and
 * moves whole lines until the two agree. `itemList` is kept in item order with `firstIndex_` as
 * the index of its front node.
 */
#include "foundation/ui/RecycleGridLayout.h"

#include "engine/ui/controls/ScrollView.h"

namespace {

/// Lines any closer than this would take endless nodes, and endless recycling.
constexpr float MinLinePitch = 1;

} // namespace

// May be called again: existing nodes are reused and placed from index 0, and only missing ones
// are made. The scroll view comes first because its viewport decides how many nodes are needed.
void RecycleGridLayout::Initialize() {
    TakeOverScrollView();
    baseNode.SetActive(true);
    CreateMissingNodes();
    for (int index = 0; const Node node : itemList) {
        Place(node, index++);
    }
    baseNode.SetActive(false);
    scrollDiff = 0;
    firstIndex_ = 0;
    ResetScroll();
}

void RecycleGridLayout::CallOnDispNode() const {
    for (int index = firstIndex_; const Node node : itemList) {
        onDispNode(index++, node);
    }
}

void RecycleGridLayout::AdjustScroll(int index) {
    // A fling still under way would carry the content off the chosen item.
    scrollRect->velocity = Vec2(0);
    const float viewLength = Along(scrollRect->viewport.Size());
    const Vec2 item = GetAnchoredPosition(index);
    // Centres the item: with its middle at 950 and a view of 600, the content advances by 650. The
    // nodes themselves are recycled by the next `OnLateFrame`.
    float advance = (ScrollsVertically() ? -item.y : item.x) - viewLength / 2;
    if (scrollRect->movement != ui::ScrollView::Movement::Unrestricted) {
        advance = advance < 0 ? 0 : std::min(advance, Along(PreferredSize()) - viewLength);
    }
    const Vec2 position = GetNode().AnchoredPosition();
    GetNode().SetAnchoredPosition(ScrollsVertically() ? Vec2(position.x, advance) : Vec2(-advance, position.y));
}

void RecycleGridLayout::OnLateFrame() {
    if (itemList.empty() || LinePitch() < MinLinePitch) {
        return;
    }
    // A line changes ends when the viewport's edge passes the middle of the gap beside it.
    const float backwardAt = nodeSpacing() / 2 - padding.x;
    // With a pitch of 120, a spacing of 20 and a padding of 10, the limits are 0 and -120. They
    // lie one pitch apart, so a line just moved forward is not moved back by the second loop.
    const float forwardAt = backwardAt - LinePitch();
    // A loop, since a jump such as `AdjustScroll` makes can cross many lines in one frame.
    while (scrollPos() - scrollDiff < forwardAt) {
        RecycleLineForward();
    }
    while (scrollPos() - scrollDiff > backwardAt) {
        RecycleLineBackward();
    }
}

RecycleGridLayout::Direction RecycleGridLayout::scrollDirection() const {
    if (layout == Layout::Grid) {
        return direction;
    }
    return layout == Layout::Vertical ? Direction::Vertical : Direction::Horizontal;
}

float RecycleGridLayout::scrollPos() const {
    const Vec2 position = GetNode().AnchoredPosition();
    // Negated so that scrolling forward lowers the value in both directions.
    return ScrollsVertically() ? -position.y : position.x;
}

int RecycleGridLayout::GetCreateNodeCount() const {
    if (!scrollRect || !scrollRect->viewport || LinePitch() < MinLinePitch) {
        // Being negative, this makes `CreateMissingNodes` add nothing.
        return -1;
    }
    const int linesInView = engine::Truncate(std::ceil(Along(scrollRect->viewport.Size()) / LinePitch()));
    // The extra line covers the moment when both end lines are partly in view. A view of 600 with
    // a pitch of 120 and 3 columns takes 3 * (5 + 1) = 18 nodes.
    return currentColumnNum() * (linesInView + 1);
}

Vec2 RecycleGridLayout::GetAnchoredPosition(int index) const {
    if (!HasKnownLayout()) {
        return Vec2(0);
    }
    const auto columns = static_cast<float>(std::max(currentColumnNum(), 1));
    // Floored, not cut towards zero, so that indexes before the list still fall into place: with 3
    // columns, -1 is line -1, column 2.
    const float line = std::floor(static_cast<float>(index) / columns);
    const float column = static_cast<float>(index) - line * columns;
    const float along = padding.x + nodeSize() / 2 + line * LinePitch();
    // Centres the columns on the axis: three of them, 120 apart, stand at -120, 0 and 120.
    const float across = Across(size + spacing) * (column - (columns - 1) / 2);
    return ScrollsVertically() ? Vec2(across, -along) : Vec2(along, -across);
}

Vec2 RecycleGridLayout::PreferredSize() const {
    if (!HasKnownLayout()) {
        return Vec2(0);
    }
    const auto columns = static_cast<float>(std::max(currentColumnNum(), 1));
    const float lines = std::ceil(static_cast<float>(dispNodeNum) / columns);
    // The last line has no gap after it, so one spacing comes off.
    const float along = padding.x + padding.y + lines * LinePitch() - nodeSpacing();
    const float across = columns * Across(size + spacing) - Across(spacing);
    return ScrollsVertically() ? Vec2(across, along) : Vec2(along, across);
}

void RecycleGridLayout::TakeOverScrollView() {
    if (!scrollRect) {
        scrollRect = GetNode().GetInParents<ui::ScrollView>();
    }
    if (scrollRect) {
        scrollRect->horizontal = !ScrollsVertically();
        scrollRect->vertical = ScrollsVertically();
        scrollRect->content = GetNode();
        scrollRect->velocity = Vec2(0);
    }
}

void RecycleGridLayout::CreateMissingNodes() {
    // `GetAnchoredPosition` measures from the middle of the content's starting edge, so the nodes
    // have to be anchored there.
    const Vec2 anchor = ScrollsVertically() ? Vec2(0.5F, 1) : Vec2(0, 0.5F);
    const int wanted = GetCreateNodeCount();
    while (std::ssize(itemList) < wanted) {
        const Node node = itemList.emplace_back(baseNode.Copy(GetNode()));
        node.SetAnchors(anchor, anchor);
        node.SetPivot(Vec2(0.5F));
        node.SetSizeDelta(size);
    }
}

void RecycleGridLayout::Place(Node node, int index) const {
    node.SetName(std::to_string(index));
    node.SetAnchoredPosition(GetAnchoredPosition(index));
    // Nothing here limits the index to `dispNodeNum`. A short list, or a scroll beyond either end,
    // gives the handler indexes outside the list.
    onDispNode(index, node);
}

void RecycleGridLayout::ResetScroll() const {
    const Node content = GetNode();
    if (ScrollsVertically()) {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5F, 1});
    } else {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5F});
    }
    // Zero is the start of the list, matching the `scrollDiff` of 0 that `Initialize` sets.
    content.SetAnchoredPosition(Vec2(0));
}

void RecycleGridLayout::RecycleLineForward() {
    scrollDiff -= LinePitch();
    for (int column = 0; column < currentColumnNum(); ++column) {
        itemList.splice(itemList.end(), itemList, itemList.begin());
        // Evaluated before `firstIndex_` moves on: with 18 nodes from index 0, the front node
        // becomes item 18.
        Place(itemList.back(), firstIndex_ + static_cast<int>(itemList.size()));
        ++firstIndex_;
    }
}

void RecycleGridLayout::RecycleLineBackward() {
    scrollDiff += LinePitch();
    for (int column = 0; column < currentColumnNum(); ++column) {
        // Lowered first, so a line is filled from its last column back: from 3, the nodes become
        // items 2, 1 and 0.
        --firstIndex_;
        itemList.splice(itemList.begin(), itemList, std::prev(itemList.end()));
        Place(itemList.front(), firstIndex_);
    }
}
