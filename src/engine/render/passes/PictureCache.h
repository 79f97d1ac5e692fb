#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/Device.h"

#include <array>
#include <memory_resource>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// The UI's sprites and glyphs in an atlas, each made at the size in pixels at which it is drawn.
///
/// While something is being scaled it makes do with a picture of a similar size. It gets its own once it has asked for
/// the same size in two frames running. A full atlas is emptied, and fills again with what is still in use.
class PictureCache {
public:
    struct Picture {
        /// In the atlas, in texels from its upper left corner.
        Vec2 position{0};
        Vec2 size{0};
        /// Made for just the size that was asked for.
        bool exact = false;

        /// A glyph's size when it was made, and the way from its pen to its lower left corner.
        float pixelsPerEm = 0;
        Vec2 offset{0};

        /// What lies within a sprite's border.
        bool centerIsOpaque = false;
        std::optional<Color> centerColor;
    };

    explicit PictureCache(gl::Device& device) : device_(device) {}

    /// Chooses an atlas that suits the number of pixels to a canvas unit.
    void BeginFrame(float canvasScale);

    /// Throws `Assets::Missing`.
    Picture FindSprite(const Sprite& sprite, Vec2 pixels);
    /// `shift` is how far right of a whole pixel the pen stands. Keep to a few values.
    Picture FindGlyph(int face, unsigned glyph, float pixelsPerEm, float shift);

    const gl::Atlas& GetAtlas() const { return *atlas_; }

private:
    struct Variant {
        /// In whole steps: pixels for a sprite, fractions of a pixel per em for a glyph.
        Vec2 steps{0};
        float shift = 0;
        Picture picture;
    };

    /// A size that was asked for and not there.
    struct Wish {
        Vec2 steps{0};
        std::int64_t frame = -2;
    };

    struct Source {
        std::pmr::vector<Variant> variants;
        std::array<Wish, 4> wishes{};
        /// No picture gains from being larger than its file.
        Vec2 mostSteps{0};
    };

    Source& SourceOf(std::uint64_t key);
    /// Nothing when a picture should be made.
    std::optional<Picture> Choose(Source& source, Vec2 steps, float shift);
    /// Notes the wish, and tells whether the frame before had the same.
    bool IsSettled(Source& source, Vec2 steps) const;
    Vec2 Place(const Bitmap& bitmap);

    gl::Device& device_;
    std::optional<gl::Atlas> atlas_;
    glm::ivec2 wantedAtlasSize_{0};
    std::int64_t frame_ = 0;

    /// So that a digit which shows for the first time in mid-play allocates next to nothing.
    std::pmr::unsynchronized_pool_resource memory_;
    std::pmr::unordered_map<std::uint64_t, Source> sources_{&memory_};
    Bitmap glyphPixels_{{0, 0}};
};

} // namespace engine
