#pragma once

#include <string_view>

namespace engine {

/// Names a picture among the assets. It is a plain constant: the pixels are loaded when it is first drawn.
struct Sprite {
    /// The edges that keep their size when the picture is stretched.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        constexpr bool operator==(const Border&) const = default;
    };

    /// Empty for no picture.
    std::string_view path;
    /// The natural size, in canvas units.
    float width = 0;
    float height = 0;
    Border border;

    constexpr explicit operator bool() const { return !path.empty(); }
    constexpr bool operator==(const Sprite&) const = default;
};

} // namespace engine
