/*
 * Maps points between the screen and a canvas of fixed size, and runs the input and layout passes
 * over the live components. Both mappings share one scale and put the canvas origin at the middle
 * of the screen, so they undo each other. Each component is called through its own Log::Guarded.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/detail/Geometry.h"
#include "engine/ui/detail/HitTest.h"
#include "engine/ui/detail/KeyHandler.h"
#include "engine/ui/detail/Outline.h"
#include "engine/ui/detail/PointerRouter.h"

#include <array>

namespace engine::ui {
namespace {

RunLocal<detail::PointerRouter> pointerRouter;

float PixelsPerUnit() {
    // The smaller ratio lets the whole canvas fit; with 1.5 across and 2 up, 1.5 applies and room
    // is left above and below. At least one pixel is assumed, since ScreenToCanvas divides by the
    // scale.
    const Vec2 scale = glm::max(Vec2(Screen::Size()), 1.0F) / CanvasSize;
    return std::min(scale.x, scale.y);
}

} // namespace

void Canvas::OnCreate() {
    GetNode().SetSize(CanvasSize);
}

std::span<const Canvas* const> CanvasesBackToFront() {
    return detail::Outline::Current().CanvasesBackToFront();
}

Rect CanvasViewport() {
    const Vec2 corner = CanvasToScreen(-CanvasSize / 2.0F);
    const Vec2 size = CanvasSize * PixelsPerUnit();
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 ScreenToCanvas(Vec2 screenPoint) {
    return (screenPoint - Vec2(Screen::Size()) / 2.0F) / PixelsPerUnit();
}

Vec2 CanvasToScreen(Vec2 canvasPoint) {
    return canvasPoint * PixelsPerUnit() + Vec2(Screen::Size()) / 2.0F;
}

std::vector<Node> HitsAt(Vec2 screenPoint) {
    return detail::AllHits(ScreenToCanvas(screenPoint));
}

bool IsOverUi(Vec2 screenPoint) {
    return static_cast<bool>(detail::FrontHit(ScreenToCanvas(screenPoint)));
}

std::optional<Rect> TextInputArea() {
    for (const InputField* field : Scene::Live<InputField>()) {
        if (field->HasFocus()) {
            const Rect bounds = detail::CanvasBounds(field->GetNode());
            return detail::BoundsOf(std::array{CanvasToScreen(bounds.Min()), CanvasToScreen(bounds.Max())});
        }
    }
    return std::nullopt;
}

void DispatchInput() {
    // Pointers go first, so key handlers see what the pointers changed in this frame.
    Log::Guarded([] { pointerRouter->Dispatch(); });
    for (detail::KeyHandler* handler : Scene::Live<detail::KeyHandler>()) {
        Log::Guarded([handler] { handler->ReadKeys(); });
    }
}

void UpdateLayout() {
    // One axis is finished for all drivers before the next begins, so heights can depend on widths
    // already set.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (LayoutDriver* driver : Scene::Live<LayoutDriver>()) {
            Log::Guarded([&] { driver->Arrange(axis); });
        }
    }
    // Scroll views wait until both axes are arranged.
    for (ScrollView* view : Scene::Live<ScrollView>()) {
        Log::Guarded([view] { view->AfterLayout(); });
    }
}

} // namespace engine::ui
