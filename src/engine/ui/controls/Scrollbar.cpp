/*
 * Maps a fraction along the bar to a value from 0 to 1, and that value to the handle's anchors.
 * `SetValue` and drags both end in `MoveTo`, which stores the value, marks it pending, places the
 * handle and moves the scroll view.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/detail/Geometry.h"

namespace engine::ui {
namespace {

/// However long the content, the handle keeps this share of the bar.
constexpr float ShortestHandle = 0.08F;

float HandleLength(float shareInView) {
    return std::max(shareInView, ShortestHandle);
}

} // namespace

Scrollbar::Scrollbar(Axis axis, Node handle) : axis_(axis), handle_(handle), value_(axis == Axis::Vertical ? 1 : 0) {}

void Scrollbar::SetValue(float value) {
    MoveTo(reversed ? 1 - value : value);
}

void Scrollbar::MoveTo(float position) {
    // On a bar without length, `FractionAt` can divide 0 by 0; the resulting NaN counts as 0.
    value_ = std::isnan(position) ? 0 : Clamp01(position);
    valuePending_ = true;
    PlaceHandle();
    if (view_) {
        view_->FollowScrollbar();
    }
}

void Scrollbar::OnDragBegin(const PointerEvent& event) {
    const float length = HandleLength(shareInView_);
    const float grip = FractionAt(event.position) - value_ * (1 - length);
    const bool onHandle = grip >= 0 && grip <= length;
    // A press beside the handle holds it by its middle, so the first drag centres it there.
    grip_ = onHandle ? grip : length / 2;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (shareInView_ < 1) {
        // With a handle of 0.25 held at 0.1, a point at 0.475 gives 0.375 / 0.75, or 0.5.
        MoveTo((FractionAt(event.position) - grip_) / (1 - HandleLength(shareInView_)));
    }
}

void Scrollbar::OnWheel(float notches) {
    if (view_) {
        view_->OnWheel(notches);
    }
}

float Scrollbar::FractionAt(Vec2 canvasPoint) const {
    const Rect bar = GetNode().LocalRect();
    return ((detail::ToLocal(GetNode(), canvasPoint) - bar.Min()) / bar.Size())[detail::Index(axis_)];
}

void Scrollbar::PlaceHandle() const {
    if (!handle_) {
        return;
    }
    const int axis = detail::Index(axis_);
    const float length = HandleLength(shareInView_);
    Vec2 low(0);
    Vec2 high(1);
    low[axis] = value_ * (1 - length);
    high[axis] = low[axis] + length;
    handle_.SetAnchors(low, high);
    handle_.SetActive(shareInView_ < 1);
}

} // namespace engine::ui
