#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Positions are in canvas units.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// A component that hears of presses. A press goes to the nearest node, from the one that was hit upward, that has a
/// live handler; every handler on that node hears of it.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: it was released, or a drag has taken it.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// It was released over the node that it began on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// False lets a hit on this node, or below it, pass through.
    virtual bool AcceptsHit(Vec2 /*canvasPoint*/) const { return true; }
};

/// Likewise for drags, which begin once the pointer has moved a little, and for the wheel.
class DragHandler {
public:
    /// Asked at the press, of each handler from the hit upward. True begins the drag at once.
    virtual bool Grab() { return false; }
    /// False leaves a drag that sets off this way to a handler further up, if there is one.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }

    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    /// In each frame of the drag, even when the pointer rests.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

} // namespace engine::ui
