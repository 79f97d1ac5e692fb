/*
 * Follows one finger from press to lift and turns its movement into presses, drags and clicks.
 * Begin finds the hit and decides who gets the press, Move updates the event and may turn the
 * press into a drag, and a lift ends the drag, then the press, and then tries the click. Reach is
 * tested again at each step, because nodes can be hidden or disabled in between.
 */
#include "engine/ui/detail/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/detail/HitTest.h"

namespace engine::ui::detail {
namespace {

/// How far the pointer goes before a press becomes a drag, in canvas units.
constexpr float DragThreshold = 12;

template <class Handler>
Handler* AsLive(Component* component) {
    return component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The first node from this one upward with a live handler that passes the test.
template <class Handler, class Test>
Node Nearest(Node node, Test test) {
    for (; node; node = node.Parent()) {
        for (Component* component : node.Components()) {
            if (auto* handler = AsLive<Handler>(component); handler != nullptr && test(*handler)) {
                return node;
            }
        }
    }
    return {};
}

template <class Handler>
Node Nearest(Node node) {
    return Nearest<Handler>(node, [](const Handler&) { return true; });
}

Node DragTarget(Node hit, Vec2 direction) {
    const Node willing =
        Nearest<DragHandler>(hit, [direction](const DragHandler& handler) { return handler.WantsDrag(direction); });
    // A steep swipe on a slider goes to a willing handler further up. If none is willing, the
    // nearest one gets it after all.
    return willing ? willing : Nearest<DragHandler>(hit);
}

template <class Handler, class Parameter, class Argument>
void Tell(Node node, void (Handler::*callback)(Parameter), const Argument& argument) {
    // By index: a handler may add components.
    for (std::size_t i = 0; node && i < node.Components().size(); ++i) {
        if (auto* handler = AsLive<Handler>(node.Components()[i])) {
            Log::Guarded([&] { (handler->*callback)(argument); });
        }
    }
}

bool IsInReach(Node node) {
    // An empty node is out of reach. One group that is not interactable blocks everything below
    // it, even when a nearer group is interactable.
    return node && node.IsActiveInHierarchy() &&
           !Nearest<Group>(node, [](const Group& group) { return !group.interactable; });
}

void DispatchWheel(float notches) {
    const Node hit = FrontHit(ScreenToCanvas(Input::PointerPosition()));
    if (IsInReach(hit)) {
        // The wheel counts as vertical movement, so a control that wants only sideways drags is
        // passed over if another is willing.
        Tell(DragTarget(hit, {0, 1}), &DragHandler::OnWheel, notches);
    }
}

} // namespace

void PointerRouter::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.finger == finger_) {
            Move(ScreenToCanvas(touch.position), touch.phase == Touch::Phase::Ended);
        } else if (!finger_ && touch.phase == Touch::Phase::Began) {
            // Only a touch that begins while no finger is followed is taken up. One that went down
            // during another's press stays ignored until it is lifted.
            Begin(touch.finger, ScreenToCanvas(touch.position));
        }
    }
    if (Input::Wheel() != 0) {
        DispatchWheel(Input::Wheel());
    }
}

void PointerRouter::Begin(int finger, Vec2 position) {
    hit_ = FrontHit(position);
    // Leaving before `finger_` is set keeps the router free for another touch.
    if (!IsInReach(hit_)) {
        return;
    }
    const Node target = Nearest<PointerHandler>(hit_);
    if (!target && !Nearest<DragHandler>(hit_)) {
        return;
    }
    finger_ = finger;
    event_ = {.position = position, .pressPosition = position};
    resting_ = true;
    const Node grabber = Nearest<DragHandler>(hit_, [](DragHandler& handler) { return handler.Grab(); });
    // When some other node grabs the drag at once, the target is never told of a press, and so
    // gets no click either.
    if (!grabber || grabber == target) {
        pressed_ = target;
        Tell(pressed_, &PointerHandler::OnPointerDown, event_);
    }
    if (grabber) {
        BeginDrag(grabber);
    }
}

void PointerRouter::Move(Vec2 position, bool lifted) {
    // Needs the previous position, so it comes before that is overwritten.
    event_.delta = position - event_.position;
    event_.position = position;
    DropWhatIsOutOfReach();

    const Vec2 travel = position - event_.pressPosition;
    // True for one step at most in each press, as `resting_` does not come back. A travel of (9,
    // 9) is about 12.7 long and sets off; (8, 8) is about 11.3 and does not.
    const bool setsOff = resting_ && glm::length(travel) > DragThreshold;
    resting_ = resting_ && !setsOff;
    if (dragged_) {
        // The lift itself is no pause in the movement: it must not slow a fling.
        if (!lifted || event_.delta != Vec2(0)) {
            Tell(dragged_, &DragHandler::OnDrag, event_);
        }
    } else if (const Node target = setsOff && IsInReach(hit_) ? DragTarget(hit_, travel) : Node()) {
        BeginDrag(target);
    }

    if (lifted) {
        // Kept aside because LetGoOfPress empties the field. It is already empty if another node
        // has taken over the drag, and then no click follows.
        const Node released = pressed_;
        finger_.reset();
        LetGoOfDrag();
        LetGoOfPress();
        Click(released);
    }
}

void PointerRouter::BeginDrag(Node node) {
    // A node that handles both keeps its press through the drag, and can still be clicked at the
    // end.
    if (node != pressed_) {
        LetGoOfPress();
    }
    dragged_ = node;
    Tell(node, &DragHandler::OnDragBegin, event_);
    // Sent at once, so that a control grabbed on the press, such as a slider, follows the pointer
    // without waiting for the next movement.
    Tell(node, &DragHandler::OnDrag, event_);
}

void PointerRouter::DropWhatIsOutOfReach() {
    if (!IsInReach(pressed_)) {
        LetGoOfPress();
    }
    if (!IsInReach(dragged_)) {
        LetGoOfDrag();
    }
}

void PointerRouter::Click(Node node) const {
    if (!node) {
        return;
    }
    // A button that shrinks while it is down may have slipped from under a finger that never moved.
    const Node hit = FrontHit(event_.position, resting_ ? hit_ : Node());
    // The press must end over something that leads up to the same handler; sliding onto another
    // button clicks neither.
    if (IsInReach(hit) && Nearest<PointerHandler>(hit) == node) {
        Tell(node, &PointerHandler::OnPointerClick, event_);
    }
}

void PointerRouter::LetGoOfPress() {
    // The field is emptied before the handlers run, so one press gives one pointer-up.
    Tell(std::exchange(pressed_, {}), &PointerHandler::OnPointerUp, event_);
}

void PointerRouter::LetGoOfDrag() {
    Tell(std::exchange(dragged_, {}), &DragHandler::OnDragEnd, event_);
}

} // namespace engine::ui::detail
