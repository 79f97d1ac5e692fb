/*
 * Maps a pointer position onto a range and shows the value as a fill amount and a handle place.
 * Clicks and drags go through SetValue, which stores and shows the value before it tells the
 * listeners.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/detail/Geometry.h"

namespace engine::ui {

Slider::Slider(View view) : view_(view) {}

void Slider::SetValue(float value) {
    // Rounding comes before limiting, so an end that is not whole can still be reached: in a range
    // of 0 to 2.5, 2.7 rounds to 3 and comes out as 2.5.
    const float rounded = wholeNumbers ? std::round(value) : value;
    // In this order, not-a-number comes out as the minimum.
    const float limited = std::min(std::max(minValue, rounded), maxValue);
    const bool changed = std::exchange(value_, limited) != limited;
    ShowValue();
    if (changed) {
        onValueChanged(limited);
    }
}

bool Slider::Grab() {
    // In a list, the press may yet turn out to be a scroll.
    return !GetNode().GetInParents<ScrollView>();
}

bool Slider::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) >= std::abs(direction.y);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = GetNode().LocalRect();
    SetValue(Lerp(minValue, maxValue, (detail::ToLocal(GetNode(), event.position).x - track.x) / track.width));
}

void Slider::ShowValue() const {
    // An empty range shows as 0 instead of dividing by zero. The clamp matters when the range has
    // changed since the value was set.
    const float fraction = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    if (view_.fill) {
        view_.fill->SetFillAmount(fraction);
    }
    if (const Node handle = view_.handle) {
        handle.SetAnchors({fraction, handle.AnchorMin().y}, {fraction, handle.AnchorMax().y});
    }
}

} // namespace engine::ui
