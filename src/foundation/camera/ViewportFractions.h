#pragma once

#include "engine/core/Math.h"

#include <optional>

/// How much of the screen's width and height a picture of the target's shape takes when it is made as large as fits.
/// Nothing when either has no area.
std::optional<engine::Vec2> ViewportFractions(engine::Vec2 target, engine::Vec2 screen);

/// The viewport of that size in the middle of the screen.
inline engine::Rect CenteredViewport(engine::Vec2 fractions) {
    return {(1 - fractions.x) / 2, (1 - fractions.y) / 2, fractions.x, fractions.y};
}
