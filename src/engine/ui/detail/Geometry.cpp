/*
 * Rectangle arithmetic for nodes: upright bounds, overlaps, the way from a canvas point into a
 * node's own space, and sizing or placing along one axis.
 */
#include "engine/ui/detail/Geometry.h"

#include "engine/ui/DrawList.h"

namespace engine::ui::detail {
namespace {

Rect Between(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

Rect BoundsOf(std::span<const Vec2> points) {
    // The first point seeds both corners, so the span must not be empty.
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Between(low, high);
}

Rect CanvasBounds(Node node) {
    std::array<Vec2, 4> corners = Quad::CornersOf(node.LocalRect());
    for (Vec2& corner : corners) {
        corner = node.ToWorld({corner, 0});
    }
    return BoundsOf(corners);
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    // The high corner is never let below the low one, so spans of 0 to 2 and 5 to 8 give a width
    // of 0 at 5, not a negative width.
    return Between(low, glm::max(low, glm::min(a.Max(), b.Max())));
}

Vec2 ToLocal(Node node, Vec2 canvasPoint) {
    // In the plane alone, so that a scale without depth does no harm.
    const Mat4& toCanvas = node.LocalToWorld();
    return glm::inverse(glm::mat2(toCanvas)) * (canvasPoint - Vec2(toCanvas[3]));
}

bool Covers(Node node, Vec2 canvasPoint) {
    // A node that is scaled to nothing gives a point that is not finite, which no rectangle contains.
    return node.LocalRect().Contains(ToLocal(node, canvasPoint));
}

void SetExtent(Node node, Axis axis, float size) {
    const int i = Index(axis);
    const float anchorSpan = node.AnchorMax()[i] - node.AnchorMin()[i];
    Vec2 sizeDelta = node.SizeDelta();
    // Stretched anchors already supply part of the size. With a parent of 200 and anchors at 0.25
    // and 0.75, a size of 120 leaves a delta of 20.
    sizeDelta[i] = anchorSpan == 0 || !node.Parent() ? size : size - node.Parent().Size()[i] * anchorSpan;
    node.SetSizeDelta(sizeDelta);
}

void Place(Node node, Axis axis, float inset, float size) {
    SetExtent(node, axis, size);
    const int i = Index(axis);
    const float room = node.Parent().Size()[i];
    const float pivot = node.Pivot()[i];
    // Vertical positions count upward, so an inset from the top is turned round: in a room of 100,
    // inset 10 and size 30 put the low edge at 60.
    const float lowEdge = axis == Axis::Horizontal ? inset : room - inset - size;
    const float anchor = room * glm::mix(node.AnchorMin()[i], node.AnchorMax()[i], pivot);
    Vec2 position = node.AnchoredPosition();
    position[i] = lowEdge + size * pivot - anchor;
    node.SetAnchoredPosition(position);
}

} // namespace engine::ui::detail
