#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Scrollbar;

/// Moves its content within the viewport by drags, and in its late frame callback by flings and the wheel. Content
/// that is smaller than the viewport rests at the top left.
class ScrollView final : public Component, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    struct View {
        Node viewport;
        /// A child of the viewport.
        Node content;
        /// May be absent.
        Ref<Scrollbar> scrollbar;
    };

    explicit ScrollView(View view);

    void OnLateFrame() override;
    void OnDisable() override;
    bool Grab() override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// For the frame loop: the sizes are final for this frame.
    void AfterLayout();

    Node viewport;
    Node content;
    Ref<Scrollbar> scrollbar;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Units a second.
    Vec2 velocity{0};
    /// Units for each notch of the wheel.
    float wheelStep = 110;

private:
    friend class Scrollbar;

    // An offset is how far the view has advanced from the content's left or top edge. Axes are indexes into a `Vec2`.

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    float Offset(int axis) const;
    void SetOffset(int axis, float offset) const;
    float MaxOffset(int axis) const;
    /// The nearest offset at which the content may rest.
    float Limited(int axis, float offset) const;

    void Stop();
    void Glide(int axis, float seconds);
    void RollWheel(int axis, float seconds);
    float ScrollbarOffset() const;
    void FollowScrollbar();
    void UpdateScrollbar();

    bool dragging_ = false;
    /// Where the drag would have the content if the ends did not hold it back.
    Vec2 dragOffset_{0};
    /// What is left to go of the wheel's steps.
    Vec2 wheelDistance_{0};
    Vec2 laidOutRange_{-1};
};

} // namespace engine::ui
