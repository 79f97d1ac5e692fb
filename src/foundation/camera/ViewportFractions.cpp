#include "foundation/camera/ViewportFractions.h"

using engine::Vec2;

namespace {

float Squareness(Vec2 size) {
    return std::min(size.x, size.y) / std::max(size.x, size.y);
}

} // namespace

std::optional<Vec2> ViewportFractions(Vec2 target, Vec2 screen) {
    if (std::min({target.x, target.y, screen.x, screen.y}) <= 0) {
        return std::nullopt;
    }
    const Vec2 fullWidth{1, screen.x / target.x * target.y / screen.y};
    const Vec2 fullHeight{screen.y / target.y * target.x / screen.x, 1};
    if (Squareness(target) > Squareness(screen)) {
        return screen.x <= screen.y ? fullWidth : fullHeight;
    }
    if (target.x == target.y) {
        // Only a square screen is as square as a square target, and the picture fills it.
        return Vec2(1);
    }
    return target.x > target.y ? fullWidth : fullHeight;
}
