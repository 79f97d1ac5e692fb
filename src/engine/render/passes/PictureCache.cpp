#include "engine/render/passes/PictureCache.h"

#include "engine/render/passes/PixelGrid.h"
#include "engine/text/FontFace.h"

namespace engine {
namespace {

// Glyph sizes are told apart by quarters of a pixel: 12.1 pixels per em are 48.4 steps, which snap
// to 48 and are made at 12.
constexpr float GlyphStepsPerPixel = 4;
constexpr float MostPixelsPerEm = 640;
/// How far a picture may be from the wanted size and still stand in for it.
constexpr float LeastStandInScale = 0.75F;
constexpr float MostStandInScale = 2.2F;
/// Below so many steps, any picture will do.
constexpr float Tiny = 8;

glm::ivec2 AtlasSizeFor(float canvasScale) {
    if (canvasScale <= 1.1F) {
        return {2048, canvasScale <= 0.8F ? 1024 : 2048};
    }
    return {4096, canvasScale <= 1.7F ? 2048 : 4096};
}

void DescribeCenter(const Sprite& sprite, const Bitmap& bitmap, PictureCache::Picture& picture) {
    const Vec2 density = Vec2(bitmap.size) / glm::max(Vec2(sprite.width, sprite.height), 1.0F);
    // Borders are in the sprite's own units. At half density a border of 15 is 7.5 pixels, rounded
    // up to 8 so that a pixel partly in the border does not count as center.
    const glm::ivec2 begin = glm::ceil(Vec2(sprite.border.left, sprite.border.top) * density);
    const glm::ivec2 end =
        bitmap.size - glm::ivec2(glm::ceil(Vec2(sprite.border.right, sprite.border.bottom) * density));
    if (begin.x >= end.x || begin.y >= end.y) {
        return;
    }
    const Bitmap::Pixel first = bitmap.At(begin.x, begin.y);
    bool isOpaque = true;
    bool isPlain = true;
    for (int y = begin.y; y < end.y && (isOpaque || isPlain); ++y) {
        for (int x = begin.x; x < end.x; ++x) {
            isOpaque = isOpaque && bitmap.At(x, y).a == 255;
            isPlain = isPlain && bitmap.At(x, y) == first;
        }
    }
    picture.centerIsOpaque = isOpaque;
    if (isPlain) {
        // The pixels are premultiplied, so dividing by alpha gives the straight color: 64 at an
        // alpha of 128 is 0.5. A clear pixel divides by 1 instead of 0.
        const Vec3 straight = Vec3(first.r, first.g, first.b) / std::max<float>(first.a, 1);
        picture.centerColor = Color{straight.r, straight.g, straight.b, static_cast<float>(first.a) / 255};
    }
}

/// White, with a clear pixel all round that gives a turned or scaled glyph smooth edges.
void Whiten(const FontFace::Bitmap& glyph, Bitmap& pixels) {
    pixels.Reset(glyph.size + 2);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            const std::uint8_t coverage = glyph.coverage[y * glyph.pitch + x];
            pixels.At(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
}

} // namespace

void PictureCache::BeginFrame(float canvasScale) {
    ++frame_;
    const glm::ivec2 size = AtlasSizeFor(canvasScale);
    // The wanted size starts at zero, so the first call always creates the atlas; later ones
    // replace it only when the size changes.
    if (std::exchange(wantedAtlasSize_, size) != size) {
        atlas_.emplace(size);
        sources_.clear();
    }
}

PictureCache::Picture PictureCache::FindSprite(const Sprite& sprite, Vec2 pixels) {
    const std::uint64_t key = std::hash<std::string_view>()(sprite.path);
    Source& source = SourceOf(key);
    // A source that is new has no limit yet, so the wish is clamped to 1 by 1, finds no variants
    // and goes on to the loading below.
    if (const auto known = Choose(source, glm::clamp(pixels, Vec2(1), glm::max(source.mostSteps, 1.0F)), 0)) {
        return *known;
    }

    const Bitmap original = Bitmap::Load(sprite.path);
    const Vec2 most = glm::min(original.size, atlas_->GetTexture().Size() * 3 / 4);
    const Vec2 size = PixelGrid::Snap(glm::clamp(pixels, Vec2(1), most));
    const Bitmap bitmap = original.ShrunkTo(size);
    Picture picture{.position = Place(bitmap), .size = size, .exact = true};
    DescribeCenter(sprite, bitmap, picture);

    // Placing it may have emptied the cache.
    Source& current = SourceOf(key);
    // Later wishes are clamped to this: 900 pixels asked of a 256 pixel file find the variant of
    // 256 instead of loading again.
    current.mostSteps = most;
    current.variants.push_back({size, 0, picture});
    return picture;
}

PictureCache::Picture PictureCache::FindGlyph(int face, unsigned glyph, float pixelsPerEm, float shift) {
    const std::uint64_t key = static_cast<std::uint64_t>(face) << 32U | glyph;
    const Vec2 steps(std::clamp(pixelsPerEm, 1.0F, MostPixelsPerEm) * GlyphStepsPerPixel);
    if (const auto known = Choose(SourceOf(key), steps, shift)) {
        return *known;
    }

    Picture picture{.exact = true, .pixelsPerEm = PixelGrid::Snap(steps.x) / GlyphStepsPerPixel};
    const FontFace::Bitmap coverage = FontFace::WithId(face).Rasterise(glyph, picture.pixelsPerEm, shift);
    // A glyph without coverage takes no room in the atlas, but is still remembered, with a size of
    // zero.
    if (coverage.size.x > 0 && coverage.size.y > 0) {
        Whiten(coverage, glyphPixels_);
        picture.position = Place(glyphPixels_);
        picture.size = glyphPixels_.size;
        // The clear rim moves the corner out by one pixel. The shift is already drawn into the
        // coverage, so it is taken off again to count from the pen itself.
        picture.offset = Vec2(coverage.offset - 1) - Vec2(shift, 0);
    }
    // Looked up afresh, because Place may have cleared the sources.
    SourceOf(key).variants.push_back({PixelGrid::Snap(steps), shift, picture});
    return picture;
}

PictureCache::Source& PictureCache::SourceOf(std::uint64_t key) {
    const auto known = sources_.find(key);
    if (known != sources_.end()) {
        return known->second;
    }
    return sources_.emplace(key, Source{std::pmr::vector<Variant>(&memory_)}).first->second;
}

std::optional<PictureCache::Picture> PictureCache::Choose(Source& source, Vec2 steps, float shift) {
    const Vec2 wholeSteps = PixelGrid::Snap(steps);
    bool hasSize = false;
    for (const Variant& variant : source.variants) {
        if (variant.steps == wholeSteps && variant.shift == shift) {
            return variant.picture;
        }
        hasSize = hasSize || variant.steps == wholeSteps;
    }
    // When only the shift is new, the size is not in flux, so the picture is made at once.
    if (hasSize || IsSettled(source, steps)) {
        return std::nullopt;
    }

    std::optional<Picture> standIn;
    float leastMisfit = std::numeric_limits<float>::infinity();
    for (const Variant& variant : source.variants) {
        const Vec2 scales = variant.steps / steps;
        const float least = std::min(scales.x, scales.y);
        // For 100 wanted steps, pictures whose smaller scale lies between 75 and 220 steps will
        // do. Below 8 steps there is no upper limit.
        const bool willDo = least >= LeastStandInScale && (least <= MostStandInScale || steps.x < Tiny);
        // Being too small weighs more than being too large: for 100 steps, a picture of 120 scores
        // 1.2 and one of 85 scores 1.38, so the larger is taken.
        const float misfit = std::max(std::max(scales.x, scales.y), 1 / (least * least));
        if (willDo && misfit < leastMisfit) {
            leastMisfit = misfit;
            standIn = variant.picture;
            standIn->exact = false;
        }
    }
    return standIn;
}

bool PictureCache::IsSettled(Source& source, Vec2 steps) const {
    constexpr float Noise = 0.01F;
    const auto isRecent = [this](const Wish& wish) { return wish.frame >= frame_ - 1; };
    for (const Wish& wish : source.wishes) {
        if (isRecent(wish) && glm::distance(wish.steps, steps) < Noise) {
            // A wish noted in frame 7 is settled when it returns in frame 8, but not when it is
            // repeated within frame 7.
            return wish.frame < frame_;
        }
    }
    // With all four places held by recent wishes, a further one is not noted and so cannot settle
    // yet.
    if (const auto free = std::ranges::find_if_not(source.wishes, isRecent); free != source.wishes.end()) {
        *free = {steps, frame_};
    }
    return false;
}

Vec2 PictureCache::Place(const Bitmap& bitmap) {
    if (const auto position = atlas_->Add(bitmap)) {
        return *position;
    }
    // What is waiting to be drawn still points into the old content.
    device_.Flush();
    sources_.clear();
    atlas_->Clear();
    // A bitmap that does not fit even the emptied atlas makes value() throw.
    return atlas_->Add(bitmap).value();
}

} // namespace engine
