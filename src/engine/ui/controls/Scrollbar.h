#pragma once

#include "engine/core/Action.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class ScrollView;

/// The position of a scroll view, which follows it both ways. 0 is the left or the bottom, 1 the right or the top.
class Scrollbar final : public PointerHandler, public DragHandler {
public:
    /// The handle is a child, anchored over the part that is in view and hidden when that is all of it.
    Scrollbar(Axis axis, Node handle);

    float Value() const { return reversed ? 1 - value_ : value_; }
    /// Stops the scroll view and moves it there.
    void SetValue(float value);

    bool Grab() override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// The value runs the other way: 0 is the right or the top.
    bool reversed = false;

private:
    friend class ScrollView;

    /// How far along the bar the point is, as a fraction.
    float FractionAt(Vec2 canvasPoint) const;
    void MoveTo(float position);
    void PlaceHandle() const;

    Axis axis_;
    Node handle_;
    Ref<ScrollView> view_;
    /// From the left or the bottom, also when the bar is reversed.
    float value_;
    /// The value was set since the last layout, which may yet change the place that it stands for.
    bool valuePending_ = false;
    float shareInView_ = 1;
    /// From the handle's low end to the point by which it is held, as a fraction of the bar.
    float grip_ = 0;
};

} // namespace engine::ui
