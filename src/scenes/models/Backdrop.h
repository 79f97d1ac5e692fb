#pragma once

#include "engine/Prelude.h"

namespace engine {
class Camera;
}

namespace scenes {

/// The menus' sunburst: one opaque layer that fills the camera's view, behind all else that it sees. Set the camera's
/// field of view and far plane first. The rays meet at `focus`, in canvas units from the middle of the screen.
Node BuildBackdrop(Ref<engine::Camera> camera, Vec2 focus = {0, 100});

} // namespace scenes
