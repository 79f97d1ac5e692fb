#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One font file, mapped into memory on first use and kept for the life of the process. Metrics are unhinted, in ems.
class FontFace {
public:
    /// A glyph's coverage, top row first. It is valid until the face rasterises another.
    struct Bitmap {
        const std::uint8_t* coverage = nullptr;
        int pitch = 0;
        glm::ivec2 size{0};
        /// From the pen to the lower left corner, y up.
        glm::ivec2 offset{0};
    };

    /// Throws `Assets::Missing`.
    static FontFace& Open(std::string_view asset);
    static FontFace& WithId(int id);

    FontFace(int id, std::string_view asset);
    ~FontFace();

    int Id() const { return id_; }
    /// 0 for a character that the font lacks.
    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;

    /// `shift` moves the outline right by a fraction of a pixel.
    Bitmap Rasterise(unsigned glyph, float pixelsPerEm, float shift);

private:
    struct Tables;

    int id_;
    std::string asset_;
    std::unique_ptr<Tables> tables_;
};

} // namespace engine
