/*
 * Finds the two keys around a time and blends their values, with progress first bent by the later
 * key's ease.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace engine {
namespace {

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.7F;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - rest * rest;
    case Ease::InOut:
        return t * t * (3 - 2 * t);
    case Ease::OutBack:
        // Halfway, rest is 0.5 and the result 1 - 0.25 * (1.35 - 1.7) = 1.0875, past the target;
        // at t = 1 it is exactly 1.
        return 1 - rest * rest * ((Overshoot + 1) * rest - Overshoot);
    case Ease::Step:
        return 0;
    }
    return t;
}

} // namespace

float Curve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    // Strictly later, so the division below never meets a zero span, even when two keys share a
    // time.
    const auto next = std::find_if(keys_.begin(), keys_.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys_.begin() || next == keys_.end()) {
        return next == keys_.end() ? keys_.back().value : next->value;
    }
    const Key& last = *(next - 1);
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

} // namespace engine
