/*
 * Draws numbers and picks elements from one seeded engine, so a run's choices depend on the seed
 * and on the order of the calls.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace playtest {

/// The monkey's own chance, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// Both ends included.
    int Between(int from, int to) { return std::uniform_int_distribution(from, to)(engine_); }
    float Between(float from, float to) { return std::uniform_real_distribution(from, to)(engine_); }
    bool OneIn(int times) { return Between(1, times) == 1; }

    template <class Range>
    const auto& Pick(const Range& choices) {
        // The range must not be empty, or the upper end would be -1, below the lower one.
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }

    // Takes a braced list, from which `Range` cannot be deduced, and returns a copy because the
    // list may end with the call.
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return Pick<std::initializer_list<T>>(choices);
    }

    /// Each choice is as likely as its `weight` says.
    template <class Range>
    const auto& PickWeighted(const Range& choices) {
        float total = 0;
        for (const auto& choice : choices) {
            total += static_cast<float>(choice.weight);
        }
        float roll = Between(0.0F, total);
        // With weights 1 and 3, a roll of 0.5 falls below zero at the first choice, and a roll of
        // 2 at the second.
        for (const auto& choice : choices) {
            roll -= static_cast<float>(choice.weight);
            if (roll < 0) {
                return choice;
            }
        }
        return *std::begin(choices);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace playtest
