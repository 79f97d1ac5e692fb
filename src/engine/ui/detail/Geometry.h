#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

#include <span>

namespace engine::ui::detail {

/// The axis as an index into a `Vec2`.
constexpr int Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

Rect BoundsOf(std::span<const Vec2> points);
/// The upright rectangle around the node's, in canvas units.
Rect CanvasBounds(Node node);
/// Has no area when they do not overlap.
Rect Intersection(Rect a, Rect b);

Vec2 ToLocal(Node node, Vec2 canvasPoint);
/// Whether the point lies in the node's rectangle, however that is turned and scaled.
bool Covers(Node node, Vec2 canvasPoint);

// These leave the anchors and the other axis alone.

void SetExtent(Node node, Axis axis, float size);
/// Sizes the node, and puts its left or top edge that far from its parent's.
void Place(Node node, Axis axis, float inset, float size);

} // namespace engine::ui::detail
