#pragma once

#include "engine/core/Color.h"

#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    /// Overshoots a little and settles: a pop.
    OutBack,
    /// Holds the value before until the key's time.
    Step,
};

/// A value over time, through keys in rising order of time. It is flat before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How this key is reached from the one before.
        Ease ease = Ease::Linear;
    };

    /// From 0 at time 0 to 1 at time 1.
    Curve(Ease ease = Ease::Linear) : Curve({{0, 0}, {1, 1, ease}}) {}
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const;
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Key> keys_;
};

/// A blend between two colours over 0..1.
struct Gradient {
    Color from;
    Color to;

    constexpr Color Evaluate(float t) const { return from + (to - from) * t; }
    constexpr bool operator==(const Gradient&) const = default;
};

} // namespace engine
