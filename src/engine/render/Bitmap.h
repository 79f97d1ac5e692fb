#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, top row first, with premultiplied alpha.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        bool operator==(const Pixel&) const = default;
    };

    /// Wholly transparent.
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    /// Throws `Assets::Missing`.
    static Bitmap Load(std::string_view asset);
    /// Throws a `Failure`.
    void SavePng(const std::string& path) const;

    /// Each new pixel is the mean of the area that it covers, so edges come out as if drawn at that size.
    Bitmap ShrunkTo(glm::ivec2 smaller) const;
    /// Copies it with its outermost pixels repeated so many times on every side.
    void Extrude(int margin, Bitmap& result) const;

    /// Makes it wholly transparent at another size, in the memory that it has if that is enough.
    void Reset(glm::ivec2 newSize);

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

} // namespace engine
