/*
 * Moves the content by one offset per axis, read from where the content stands rather than stored.
 * A drag keeps its own unstretched offset and leaves a velocity behind; once it ends, each late
 * frame rolls off what the wheel has left, then glides with that velocity or springs back from
 * beyond an end. `AfterLayout`, which needs final sizes, limits offsets whose range changed,
 * applies a pending scrollbar value and only then writes the place back to the bar.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/detail/Geometry.h"

namespace engine::ui {
namespace {

constexpr int Axes[] = {0, 1};
/// The way that the content moves as the offsets grow.
constexpr Vec2 Forward{-1, 1};

// Rates of exponential decay, per second.
constexpr float FlingFriction = 2.2F;
constexpr float SpringRate = 14;
constexpr float WheelRate = 16;
constexpr float VelocitySmoothing = 25;

// Units a second.
constexpr float RestingSpeed = 10;
/// A press on content that is faster than this only catches it.
constexpr float CatchSpeed = 100;
constexpr float TopSpeed = 8000;

/// Distances below this are none.
constexpr float Hair = 0.05F;
/// The share of the finger's movement that the content follows just beyond an end.
constexpr float RubberGive = 0.55F;

// Depends on time alone: two steps of 10 ms leave as much as one of 20. At a rate of 16, a frame
// of 1/60 s covers about 23%.
float ShareGone(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// How far a pull beyond an end moves the content: ever less, and never by the whole viewport.
float Stretch(float pull, float viewportSize) {
    const float given = pull * RubberGive;
    // A pull of 100 in a viewport of 400 gives 55, then 55 * 400 / 455, about 48.
    return given * viewportSize / (std::abs(given) + viewportSize);
}

/// The inverse of `Stretch`.
float Pull(float stretch, float viewportSize) {
    return stretch * viewportSize / (std::max(viewportSize - std::abs(stretch), 1.0F) * RubberGive);
}

} // namespace

ScrollView::ScrollView(View view) : viewport(view.viewport), content(view.content), scrollbar(view.scrollbar) {
    if (scrollbar) {
        scrollbar->view_ = this;
    }
}

void ScrollView::OnLateFrame() {
    if (!viewport || !content || dragging_) {
        return;
    }
    if (scrollbar && scrollbar->valuePending_) {
        // `valuePending_` stays set until `AfterLayout`, which follows the bar again with the
        // final sizes.
        FollowScrollbar();
        return;
    }
    for (const int axis : Axes) {
        if (Scrolls(axis)) {
            RollWheel(axis, Time::UnscaledDelta());
            Glide(axis, Time::UnscaledDelta());
        }
    }
}

void ScrollView::OnDisable() {
    dragging_ = false;
    laidOutRange_ = Vec2(-1);
    Stop();
}

bool ScrollView::Grab() {
    const bool flying = glm::length(velocity) > CatchSpeed;
    Stop();
    return flying;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    dragging_ = true;
    Stop();
    for (const int axis : Axes) {
        const float offset = Offset(axis);
        const float limited = Limited(axis, offset);
        // Turns the visible stretch back into the pull behind it, so content caught beyond an end
        // does not jump at the first move.
        dragOffset_[axis] = limited + Pull(offset - limited, viewport.Size()[axis]);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 step =
        detail::ToLocal(viewport, event.position) - detail::ToLocal(viewport, event.position - event.delta);
    // A step that is not finite would spoil `dragOffset_` for the rest of the drag.
    if (!dragging_ || !IsFinite({step, 0})) {
        return;
    }
    const float seconds = Time::UnscaledDelta();
    for (const int axis : Axes) {
        if (!Scrolls(axis)) {
            continue;
        }
        dragOffset_[axis] += step[axis] * Forward[axis];
        const float limited = Limited(axis, dragOffset_[axis]);
        if (movement == Movement::Clamped) {
            dragOffset_[axis] = limited;
        }
        const float offset = limited + Stretch(dragOffset_[axis] - limited, std::max(viewport.Size()[axis], 1.0F));
        if (seconds > 0) {
            // Measured before `SetOffset` below, since `Offset` must still give the old place.
            const float speed = std::clamp((offset - Offset(axis)) * Forward[axis] / seconds, -TopSpeed, TopSpeed);
            velocity[axis] = Lerp(velocity[axis], speed, ShareGone(VelocitySmoothing, seconds));
        }
        SetOffset(axis, offset);
    }
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    dragging_ = false;
}

void ScrollView::OnWheel(float notches) {
    if (!dragging_) {
        velocity = Vec2(0);
        // Distances add up over notches: two at a step of 110 leave 220 to go, towards the top or
        // left when `notches` is positive.
        wheelDistance_[vertical ? 1 : 0] -= notches * wheelStep;
    }
}

void ScrollView::AfterLayout() {
    if (!viewport || !content) {
        return;
    }
    // Content that was just shown or resized does not spring into place: it is there.
    const Vec2 range = content.Size() - viewport.Size();
    for (const int axis : Axes) {
        // A range that has not changed is left alone, or each layout would cut short a spring on
        // its way back.
        if (Scrolls(axis) && !dragging_ && range[axis] != laidOutRange_[axis]) {
            SetOffset(axis, Limited(axis, Offset(axis)));
        }
    }
    laidOutRange_ = range;
    if (scrollbar) {
        scrollbar->view_ = this;
        // Before `UpdateScrollbar`, which could otherwise overwrite the pending value with the old
        // place.
        if (std::exchange(scrollbar->valuePending_, false)) {
            FollowScrollbar();
        }
        UpdateScrollbar();
    }
}

float ScrollView::Offset(int axis) const {
    const Rect view = viewport.LocalRect();
    const Rect page = content.LocalRect();
    const Vec3 position = content.LocalPosition();
    return axis == 0 ? view.x - (position.x + page.x) : position.y + page.Max().y - view.Max().y;
}

void ScrollView::SetOffset(int axis, float offset) const {
    Vec2 position = content.AnchoredPosition();
    // Changes the position by the difference: from 20 to 50, x falls by 30 but y rises by 30.
    position[axis] += (offset - Offset(axis)) * Forward[axis];
    content.SetAnchoredPosition(position);
}

float ScrollView::MaxOffset(int axis) const {
    return std::max(content.Size()[axis] - viewport.Size()[axis], 0.0F);
}

float ScrollView::Limited(int axis, float offset) const {
    return movement == Movement::Unrestricted ? offset : std::clamp(offset, 0.0F, MaxOffset(axis));
}

void ScrollView::Stop() {
    velocity = Vec2(0);
    wheelDistance_ = Vec2(0);
}

void ScrollView::Glide(int axis, float seconds) {
    float offset = Offset(axis);
    float speed = velocity[axis] * Forward[axis];
    const float rest = Limited(axis, offset);
    const float excess = offset - rest;
    if (movement == Movement::Elastic && std::abs(excess) > Hair) {
        // A critically damped spring, solved exactly so that it is the same at any frame rate.
        const float decay = 1 - ShareGone(SpringRate, seconds);
        // Released 40 beyond an end with no speed, after 0.1 s the drift is 56 and the decay about
        // 0.25, so some 24 remain.
        const float drift = (speed + SpringRate * excess) * seconds;
        offset = rest + (excess + drift) * decay;
        speed = (speed - SpringRate * drift) * decay;
    } else {
        speed = std::abs(speed) > RestingSpeed ? speed * (1 - ShareGone(FlingFriction, seconds)) : 0;
        // Starts from `rest`, which drops an excess within `Hair`, or of whatever size when
        // clamped.
        offset = rest + speed * seconds;
        if (movement == Movement::Clamped && offset != Limited(axis, offset)) {
            offset = Limited(axis, offset);
            speed = 0;
        }
    }
    velocity[axis] = speed * Forward[axis];
    SetOffset(axis, offset);
}

void ScrollView::RollWheel(int axis, float seconds) {
    float& distance = wheelDistance_[axis];
    if (distance == 0) {
        return;
    }
    const float offset = Offset(axis);
    const float rest = Limited(axis, offset);
    // Unless unrestricted, wheel travel past the end is dropped: at 80 of 100, 110 left becomes
    // 20. Once within `Hair` the step takes all that is left, so the distance reaches exactly 0.
    distance = Limited(axis, rest + distance) - rest;
    const float step = std::abs(distance) > Hair ? distance * ShareGone(WheelRate, seconds) : distance;
    distance -= step;
    SetOffset(axis, offset + step);
}

float ScrollView::ScrollbarOffset() const {
    // A vertical bar's 1 is the top, where the offset is 0: a value of 0.75 with a `MaxOffset` of
    // 400 gives 100.
    const float advance = scrollbar->axis_ == Axis::Vertical ? 1 - scrollbar->value_ : scrollbar->value_;
    return advance * MaxOffset(detail::Index(scrollbar->axis_));
}

void ScrollView::FollowScrollbar() {
    Stop();
    if (viewport && content && scrollbar) {
        const int axis = detail::Index(scrollbar->axis_);
        // A drag in progress goes on from here instead of from its old offset.
        dragOffset_[axis] = ScrollbarOffset();
        SetOffset(axis, dragOffset_[axis]);
    }
}

void ScrollView::UpdateScrollbar() {
    const int axis = detail::Index(scrollbar->axis_);
    const bool overflows = MaxOffset(axis) > Hair;
    // A value that still stands for this place is kept as it was given, without rounding errors.
    if (overflows && std::abs(Offset(axis) - ScrollbarOffset()) > Hair) {
        const float advance = Clamp01(Offset(axis) / MaxOffset(axis));
        scrollbar->value_ = scrollbar->axis_ == Axis::Vertical ? 1 - advance : advance;
    }
    scrollbar->shareInView_ = overflows ? viewport.Size()[axis] / content.Size()[axis] : 1;
    scrollbar->PlaceHandle();
}

} // namespace engine::ui
