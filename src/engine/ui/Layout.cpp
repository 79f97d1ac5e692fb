/*
 * Sizes and places nodes in two walks of the tree, all widths before all heights, because a
 * preferred height may depend on the width just set. At each node the enabled drivers run before
 * the children are visited, so a child's drivers work with the size its parent has just given it.
 * A stack gathers a claim from each child, then shares out the room left over or takes back what
 * is lacking. A fitter sizes its own node instead.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Scene.h"
#include "engine/ui/detail/Geometry.h"

namespace engine::ui {
namespace {

using detail::Index;

// `T` need not derive from `Component`: the dynamic cast also reaches interfaces that the
// component implements beside it.
template <class T>
T* AsEnabled(Component* component) {
    return component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr;
}

template <class T>
T* FirstEnabled(Node node) {
    for (Component* component : node.Components()) {
        if (T* match = AsEnabled<T>(component)) {
            return match;
        }
    }
    return nullptr;
}

float PreferredSize(LayoutElement& element, Axis axis) {
    return axis == Axis::Horizontal ? element.PreferredWidth() : element.PreferredHeight();
}

/// At the left or the top.
float Leading(const Padding& padding, Axis axis) {
    return axis == Axis::Horizontal ? padding.left : padding.top;
}

float Total(const Padding& padding, Axis axis) {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

// Three children have two gaps. The test keeps an empty stack from counting minus one.
float Gaps(std::ptrdiff_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5F : 1;
}

void ArrangeTree(Node node, Axis axis) {
    for (Component* component : node.Components()) {
        if (auto* driver = AsEnabled<LayoutDriver>(component)) {
            driver->Arrange(axis);
        }
    }
    for (const Node child : node.Children()) {
        if (child.IsActive()) {
            ArrangeTree(child, axis);
        }
    }
}

} // namespace

// Component look-ups are kept between calls, while activity and `ignore` are read afresh each
// time. The span points into a member, so it holds only until the next call on this container.
std::span<const LayoutContainer::Child> LayoutContainer::Children() {
    // The scene's version tells nothing of what is not live, nor of nodes without components.
    const std::span<const Node> nodes = GetNode().Children();
    const std::uint64_t version = IsLive() ? Scene::detail::Version() : 0;
    // The exchange stays first, where no other condition can skip it, so that the stored version
    // is brought up to date on each call.
    if (std::exchange(sceneVersion_, version) != version || !IsLive() || nodes.size() != candidates_.size()) {
        candidates_.clear();
        for (const Node node : nodes) {
            candidates_.push_back({node, FirstEnabled<LayoutHint>(node), FirstEnabled<LayoutElement>(node)});
        }
    }
    children_.clear();
    for (const Child& child : candidates_) {
        if (child.node.IsActive() && (child.hint == nullptr || !child.hint->ignore)) {
            children_.push_back(child);
        }
    }
    return children_;
}

float Stack::PreferredWidth() {
    return Preferred(Axis::Horizontal);
}

float Stack::PreferredHeight() {
    return Preferred(Axis::Vertical);
}

void Stack::Arrange(Axis axis) {
    if (axis == style.axis) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

// A hinted size wins over the element's preference, and that over the node's own size. Only a
// preferred width may yield. A flexing child with neither claims 0, because its present size is
// merely what an earlier layout gave it.
Stack::Claim Stack::ClaimOf(const Child& child, Axis axis) const {
    const float flex = child.hint != nullptr && axis == style.axis ? child.hint->flex : 0;
    if (child.hint != nullptr && child.hint->size[Index(axis)] != 0) {
        return {.size = child.hint->size[Index(axis)], .flex = flex};
    }
    if (child.element != nullptr) {
        return {.size = PreferredSize(*child.element, axis), .flex = flex, .yields = axis == Axis::Horizontal};
    }
    return {.size = flex > 0 ? 0 : child.node.Size()[Index(axis)], .flex = flex};
}

// Along the axis sizes and gaps add up; across it the largest child counts. In a column, heights
// of 40 and 60 with a spacing of 10 and a padding of 5 at each end come to 120.
float Stack::Preferred(Axis axis) {
    const std::span<const Child> children = Children();
    const bool along = axis == style.axis;
    float size = along ? Gaps(std::ssize(children), style.spacing) : 0;
    for (const Child& child : children) {
        const float claimed = ClaimOf(child, axis).size;
        size = along ? size + claimed : std::max(size, claimed);
    }
    return size + Total(style.padding, axis);
}

void Stack::ArrangeAlong() {
    const Axis axis = style.axis;
    const std::span<const Child> children = Children();
    const float room = GetNode().Size()[Index(axis)] - Total(style.padding, axis);
    float spare = room - Gaps(std::ssize(children), style.spacing);
    float totalFlex = 0;
    float yielding = 0;
    for (const Child& child : children) {
        const Claim claim = ClaimOf(child, axis);
        if (claim.flex > 0) {
            totalFlex += claim.flex;
        } else {
            spare -= claim.size;
            yielding += claim.yields ? claim.size : 0;
        }
    }

    // Yielding children shrink by one common factor, but only if they alone can cover the
    // shortage. With 100 of room, no gaps, a yielding 80 and a fixed 50, the spare is -30 and the
    // factor 1 - 30 / 80 = 0.625, so the 80 becomes 50 and all fits. Otherwise nothing shrinks and
    // the children overflow.
    const bool squeezed = spare < 0 && -spare < yielding && room > 0;
    const float squeeze = squeezed ? 1 + spare / yielding : 1;
    const float sizePerFlex = totalFlex > 0 && spare > 0 ? spare / totalFlex : 0;
    // Squeezing and flexing use up the difference, so nothing is left to justify by. An overflow
    // stays negative here: centred children that are 20 too long begin 10 before the padding's
    // edge and end 10 beyond it.
    const float unused = squeezed || sizePerFlex > 0 ? 0 : spare;
    float inset = Leading(style.padding, axis) + unused * ShareBefore(style.justify);
    for (const Child& child : children) {
        const Claim claim = ClaimOf(child, axis);
        // A spare of 90 shared by flexes of 1 and 2 gives 30 and 60. Without spare room, flexing
        // children get 0.
        const float size = claim.flex > 0 ? claim.flex * sizePerFlex : claim.size * (claim.yields ? squeeze : 1);
        detail::Place(child.node, axis, inset, size);
        inset += size + style.spacing;
    }
}

void Stack::ArrangeAcross(Axis axis) {
    const float room = GetNode().Size()[Index(axis)] - Total(style.padding, axis);
    for (const Child& child : Children()) {
        float size = std::max(room, 0.0F);
        if (!style.stretch || (child.hint != nullptr && child.hint->noStretch)) {
            const Claim claim = ClaimOf(child, axis);
            size = claim.yields && room > 0 ? std::min(claim.size, room) : claim.size;
        }
        // A child of 40 in a room of 100 starts 30 in, and one that is too large sticks out evenly
        // on both sides. A stretched child fills the room, so its offset is 0.
        detail::Place(child.node, axis, Leading(style.padding, axis) + (room - size) / 2, size);
    }
}

void SizeFitter::Arrange(Axis passAxis) {
    if (passAxis != axis) {
        return;
    }
    const Node node = GetNode();
    element_ = element_ != nullptr ? element_ : FirstEnabled<LayoutElement>(node);
    if (element_ == nullptr) {
        return;
    }
    // Kept for comparison, so that the container is arranged again only if the fit changed the
    // size.
    const Vec2 before = node.SizeDelta();
    detail::SetExtent(node, axis, PreferredSize(*element_, axis));
    // A container on this node may have had its turn already, at the old size.
    if (auto* container = node.SizeDelta() != before ? FirstEnabled<LayoutContainer>(node) : nullptr) {
        container->Arrange(axis);
    }
}

// The given node is laid out even if it is inactive, since only children are tested for that.
void LayOut(Node node) {
    ArrangeTree(node, Axis::Horizontal);
    ArrangeTree(node, Axis::Vertical);
}

} // namespace engine::ui
