/*
 * Turns a queue of input events into a snapshot of one frame, which the query functions read.
 * `Queue` just appends. `BeginFrame` clears what held for one frame, then applies events in order
 * until one cannot share the frame with what has already happened. That event and those behind it
 * stay queued for the next `BeginFrame`, so no event overtakes another.
 */
#include "engine/input/Input.h"

#include "engine/core/RunLocal.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace engine::Input {
namespace {

struct ButtonState {
    bool held = false;
    // Set when `held` flipped in this frame, which tells a press or a release from a button that
    // stays as it was.
    bool changed = false;
};

struct State {
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<TextEvent> text;
    std::array<ButtonState, 2> buttons;
    Vec2 pointer{0};
    float wheel = 0;
    bool back = false;
    bool multiTouch = true;
};

RunLocal<State> state;

ButtonState& StateOf(MouseButton button) {
    // The enum value is the index, so a further button needs a larger array; `at` throws for one
    // beyond its end.
    return state->buttons.at(static_cast<std::size_t>(button));
}

bool FirstTouchIs(Touch::Phase phase) {
    return !state->touches.empty() && state->touches.front().phase == phase;
}

// Each of these gives false when the event has to wait for the next frame.

bool Apply(const TouchEvent& event) {
    std::vector<Touch>& touches = state->touches;
    const auto touch =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& each) { return each.finger == event.finger; });
    if (touch == touches.end()) {
        // A move or a lift of a finger that is not listed is dropped, and so is a second finger
        // while multi-touch is off.
        if (event.kind == TouchEvent::Kind::Down && (state->multiTouch || touches.empty())) {
            touches.push_back({event.finger, event.position, Touch::Phase::Began});
        }
    } else if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) {
        // A Down and an Up queued together take two frames: Began in the first, Ended in the
        // second. The third forgets the touch.
        return false;
    } else {
        touch->position = event.position;
        touch->phase = event.kind == TouchEvent::Kind::Up ? Touch::Phase::Ended : Touch::Phase::Moved;
    }
    if (!touches.empty()) {
        state->pointer = touches.front().position;
    }
    return true;
}

bool Apply(const HoverEvent& event) {
    // In the frame that reports the release, the pointer has to stay where the finger was lifted.
    if (FirstTouchIs(Touch::Phase::Ended)) {
        return false;
    }
    if (state->touches.empty()) {
        state->pointer = event.position;
    }
    return true;
}

bool Apply(const MouseButtonEvent& event) {
    ButtonState& button = StateOf(event.button);
    if (button.changed) {
        return false;
    }
    // A repeated down finds `held` already true, so it is no change and the next event need not
    // wait.
    button.changed = std::exchange(button.held, event.down) != event.down;
    return true;
}

bool Apply(const WheelEvent& event) {
    state->wheel += event.notches;
    return true;
}

bool Apply(const BackKeyEvent&) {
    // A second press in the same frame finds the flag set and waits.
    return !std::exchange(state->back, true);
}

bool Apply(const TextEvent& event) {
    state->text.push_back(event);
    return true;
}

void ForgetLastFrame() {
    // Lifted fingers go first, or the loop below would make them resting ones.
    std::erase_if(state->touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : state->touches) {
        touch.phase = Touch::Phase::Stationary;
    }
    for (ButtonState& button : state->buttons) {
        button.changed = false;
    }
    state->text.clear();
    state->wheel = 0;
    state->back = false;
}

} // namespace

std::span<const Touch> Touches() {
    return state->touches;
}

void SetMultiTouch(bool enabled) {
    state->multiTouch = enabled;
}

Vec2 PointerPosition() {
    return state->pointer;
}

bool PointerPressed() {
    return FirstTouchIs(Touch::Phase::Began);
}

bool PointerHeld() {
    // True from the frame of the press up to the release, but not in the frame of the release
    // itself.
    return !state->touches.empty() && !PointerReleased();
}

bool PointerReleased() {
    return FirstTouchIs(Touch::Phase::Ended);
}

bool Pressed(MouseButton button) {
    return StateOf(button).changed && Held(button);
}

bool Held(MouseButton button) {
    return StateOf(button).held;
}

bool Released(MouseButton button) {
    return StateOf(button).changed && !Held(button);
}

float Wheel() {
    return state->wheel;
}

bool BackPressed() {
    return state->back;
}

bool TakeBackPress() {
    return std::exchange(state->back, false);
}

std::span<const TextEvent> TextEvents() {
    return state->text;
}

void Queue(InputEvent event) {
    state->queue.push_back(std::move(event));
}

void BeginFrame() {
    ForgetLastFrame();
    std::vector<InputEvent>& queue = state->queue;
    auto next = queue.begin();
    while (next != queue.end() && std::visit([](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    queue.erase(queue.begin(), next);
}

} // namespace engine::Input
