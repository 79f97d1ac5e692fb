/*
 * Implements the rotation and stepping helpers, with degrees outside and radians inside.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

float ToPositiveDegrees(float radians) {
    // Rounding must not turn an angle of 0 into one of 359.9999.
    constexpr float Noise = 1e-4F;
    const float degrees = radians * DegreesPerRadian;
    return degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0F);
}

} // namespace

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
    // arc.
    const Quat nearEnd = glm::dot(from, to) < 0 ? -to : to;
    const float fraction = Clamp01(t);
    return glm::normalize(from * (1 - fraction) + nearEnd * fraction);
}

float MoveTowards(float from, float to, float maxDistance) {
    // Within reach the result is exactly `to`, so a step cannot overshoot: from 2 towards 10 by 3
    // gives 5, then 8, then 10.
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat FromEuler(Vec3 angles) {
    const Vec3 radians = angles / DegreesPerRadian;
    // The rightmost factor acts first, which gives the order z, x, y. `ToEuler` relies on this
    // order.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    constexpr float GimbalLock = 0.999999F;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where `asin` has no result.
    const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
    // With x at 90 degrees, y and z turn about the same axis, so y takes the whole turn: (90, 30,
    // 20) reads back as about (90, 10, 0).
    const bool locked = std::abs(sinX) > GimbalLock;
    const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    return {ToPositiveDegrees(std::asin(sinX)), ToPositiveDegrees(y), ToPositiveDegrees(z)};
}

} // namespace engine
