/*
 * Fits a camera's viewport to a shape and remembers the screen size it did so for, so that later
 * frames act only after a resize.
 */
#include "foundation/camera/AdjustAspect.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "foundation/camera/ViewportFractions.h"

namespace KB {

void AdjustAspect::Adjust(Ref<engine::Camera> camera, float width, float height) {
    if (!camera) {
        Log::Info("cameraが設定されていません。");
        return;
    }
    // If the shape or the screen has no area, the viewport becomes an empty rectangle at the
    // centre, (0.5, 0.5, 0, 0).
    camera->viewport = CenteredViewport(ViewportFractions({width, height}, engine::Screen::Size()).value_or(Vec2(0)));
}

void AdjustAspect::Adjust(Node gameObject, float width, float height) {
    if (const Ref<engine::Camera> camera = gameObject.Get<engine::Camera>()) {
        Adjust(camera, width, height);
    } else {
        Log::Info("gameObjectにCameraのComponentが付いていません。");
    }
}

void AdjustAspect::OnLateFrame() {
    if (engine::Screen::Size() != adjustedFor) {
        Apply();
    }
}

void AdjustAspect::Apply() {
    if (!target) {
        target = GetNode().Get<engine::Camera>();
    }
    Adjust(target, width, height);
    // Noted even when no camera was found, so the message does not repeat in every frame.
    adjustedFor = engine::Screen::Size();
}

} // namespace KB
