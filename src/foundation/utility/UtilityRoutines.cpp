/*
 * Builds each timed change of a value on one coroutine, `Tween`, which reads the start once,
 * writes a step each frame and ends on the target. The functions around it only pick the object,
 * the reader and the writer, and return the routine that it makes. Those given a component work on
 * its node, looked up at the call. `AdjustScroll` is a coroutine of its own, which waits a frame
 * between its steps.
 */
#include "foundation/utility/UtilityRoutines.h"

#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/utility/TransformExtensions.h"
#include "foundation/utility/Utility.h"

#include <functional>

namespace Utility {
namespace {

/// `read` and `write` take the object first, or are its members.
template <class Object, class Value, class Read, class Write>
Routine Tween(Object object, Value target, float duration, Read read, Write write) {
    if (!object) {
        co_return;
    }
    const Value start = std::invoke(read, object);
    float elapsed = 0;
    // Time is added before the first write, so that the first step already moves. With a duration
    // of 1 and frames of 0.4, the ratios are 0.4, 0.8 and 1.2, and the exact target follows a
    // frame later. A duration of zero or less skips the loop and writes the target at once.
    while (elapsed < duration) {
        elapsed += Time::Delta();
        std::invoke(write, object, engine::Lerp(start, target, elapsed / duration));
        co_await engine::NextFrame();
        // The object may have gone during the wait, so it is tested again before the next write.
        if (!object) {
            co_return;
        }
    }
    std::invoke(write, object, target);
}

Node NodeOf(Ref<engine::Component> component) {
    return component ? component->GetNode() : Node();
}

} // namespace

Routine UpdateAlpha(Ref<ui::Graphic> graphic, float targetAlpha, float time) {
    return Tween(graphic, targetAlpha, time, GetAlpha, SetAlpha);
}

Routine UpdateAlpha(Ref<ui::Group> group, float targetAlpha, float time) {
    // A pointer to the field is enough to read it, but `std::invoke` cannot assign through one, so
    // writing takes a lambda.
    const auto write = [](Ref<ui::Group> faded, float alpha) { faded->alpha = alpha; };
    return Tween(group, targetAlpha, time, &ui::Group::alpha, write);
}

Routine UpdateColor(Ref<ui::Graphic> graphic, Color targetColor, float time) {
    return Tween(graphic, targetColor, time, &ui::Graphic::GetColor, &ui::Graphic::SetColor);
}

Routine UpdateFillAmount(Ref<ui::Image> image, float targetAmount, float time) {
    return Tween(image, targetAmount, time, &ui::Image::FillAmount, &ui::Image::SetFillAmount);
}

Routine UpdateLocalPos(Ref<engine::Component> component, Vec3 targetPos, float time) {
    return Tween(NodeOf(component), targetPos, time, &Node::LocalPosition, &Node::SetLocalPosition);
}

Routine UpdateLocalPosX(Ref<engine::Component> component, float targetPos, float time) {
    const auto read = [](Node node) { return node.LocalPosition().x; };
    return Tween(NodeOf(component), targetPos, time, read, TransformExtensions::SetLocalPositionX);
}

Routine UpdateLocalPosY(Ref<engine::Component> component, float targetPos, float time) {
    const auto read = [](Node node) { return node.LocalPosition().y; };
    return Tween(NodeOf(component), targetPos, time, read, TransformExtensions::SetLocalPositionY);
}

Routine UpdateLocalScale(Node node, float targetScl, float time) {
    const auto read = [](Node scaled) { return scaled.LocalScale().x; };
    return Tween(node, targetScl, time, read, TransformExtensions::SetLocalScale);
}

Routine UpdateLocalScale(Ref<engine::Component> component, float targetScl, float time) {
    return UpdateLocalScale(NodeOf(component), targetScl, time);
}

Routine UpdateTextValue(Ref<ui::Text> label, int before, int after, float time, std::string addString) {
    const auto read = [before](Ref<ui::Text> /*label*/) { return before; };
    const auto write = [prefix = std::move(addString)](Ref<ui::Text> counter, double value) {
        counter->SetText(prefix + std::to_string(engine::Truncate(value)));
    };
    // A double holds every int exactly, where a float does so only up to 16,777,216.
    return Tween(label, static_cast<double>(after), time, read, write);
}

Routine AdjustScroll(Ref<ui::ScrollView> scrollView, Node node) {
    scrollView->velocity = Vec2(0);
    co_await engine::NextFrame();

    const auto movement = std::exchange(scrollView->movement, ui::ScrollView::Movement::Clamped);
    // With a viewport 400 high and the child at -500, the content goes to -200 + 500 = 300.
    const float centred = -scrollView->viewport.Size().y / 2 - node.LocalPosition().y;
    TransformExtensions::SetAnchoredPositionY(scrollView->content, centred);
    co_await engine::NextFrame();

    scrollView->movement = movement;
}

} // namespace Utility
