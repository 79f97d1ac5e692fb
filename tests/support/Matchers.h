#pragma once

#include "engine/core/Math.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

} // namespace glm

namespace support {

/// A vector within a thousandth of the expected one.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3F;
}

} // namespace support
