#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A colour with straight alpha, each channel in 0..1. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or the name of a basic HTML colour.
    static std::optional<Color> ParseHtml(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color White;
    static const Color Black;
    static const Color Clear;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace engine
