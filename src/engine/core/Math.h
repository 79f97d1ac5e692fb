#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees, and a rotation given as three angles turns
// about z first, then x, then y.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265F;
inline constexpr float DegreesPerRadian = 57.29578F;

/// An axis-aligned rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// The value a fraction `t` of the way from `from` to `to`; `t` is limited to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The normalised linear blend of two rotations, the short way round; `t` is limited to 0..1.
Quat Lerp(Quat from, Quat to, float t);

/// A step from `from` towards `to` that is at most `maxDistance` long.
float MoveTowards(float from, float to, float maxDistance);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

Quat FromEuler(Vec3 angles);
/// Each angle comes out in 0..360.
Vec3 ToEuler(Quat rotation);

inline bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

/// Cuts the fraction off. A value beyond the integer's range gives its nearest end, and not-a-number gives 0.
template <std::signed_integral Integer = int>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<double>(Limits::min())) {
        return static_cast<Integer>(value);
    }
    return value < 0 ? Limits::min() : 0;
}

/// A sum that stops at the ends of the range instead of overflowing.
constexpr int SaturatingAdd(int value, std::int64_t change) {
    return Truncate(static_cast<double>(value) + static_cast<double>(change));
}

} // namespace engine
