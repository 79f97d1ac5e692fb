/*
 * Converts between screen pixels and world space. Both directions start from the viewport's pixel
 * rectangle and the vertical field of view, so they have to agree on these for a point to map back
 * to where it came from.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

float AspectOf(Rect area) {
    return std::max(area.width, 1.0F) / std::max(area.height, 1.0F);
}

} // namespace

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Rect area = PixelRect();
    // Both axes are divided by half the height because the field of view is vertical; the width
    // then follows from the aspect.
    const Vec2 fromCenter = (screenPoint - area.Center()) / std::max(area.height / 2, 1.0F);
    const Vec3 local(fromCenter * std::tan(glm::radians(fieldOfView) / 2), 1);
    const Vec3 toUnitDepth = GetNode().Rotation() * local;
    // The unnormalised vector is 1 deep along the view axis, so this scale puts the origin exactly
    // on the near plane.
    return {GetNode().Position() + toUnitDepth * nearPlane, glm::normalize(toUnitDepth)};
}

Vec2 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Rect area = PixelRect();
    const Vec4 clip = WorldToClip() * Vec4(worldPoint, 1);
    return clip.w == 0 ? area.Center() : area.Center() + Vec2(clip) / clip.w * area.Size() / 2.0F;
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Size();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

Mat4 Camera::WorldToClip() const {
    const Mat4 worldToView = glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position());
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), AspectOf(PixelRect()), nearPlane, farPlane) * worldToView;
}

} // namespace engine
