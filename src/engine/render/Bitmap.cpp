/*
 * Reads, writes and resamples blocks of RGBA pixels. Loading decodes through stb and multiplies
 * colour by alpha at once, so shrinking can average the channels independently without transparent
 * pixels bleeding their colour into the edges. Saving hands the pixels to stb as they are stored,
 * still premultiplied.
 */
#include "engine/render/Bitmap.h"

#include "engine/assets/Assets.h"
#include "engine/core/Failure.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

namespace engine {
namespace {

constexpr int Channels = 4;

struct Sum {
    template <class Source>
    void Add(const Source& source, float weight) {
        r += source.r * weight;
        g += source.g * weight;
        b += source.b * weight;
        a += source.a * weight;
    }

    Bitmap::Pixel Rounded() const {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): no sum is negative, and this runs for every pixel.
        const auto round = [](float value) { return static_cast<std::uint8_t>(value + 0.5F); };
        return {round(r), round(g), round(b), round(a)};
    }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// Visits the cells of a line `from` long that make up one cell of it shrunk to `to`, each with its share.
template <class Visitor>
void ForEachShare(int cell, int from, int to, Visitor visit) {
    // In units in which both kinds of cell are whole.
    const int begin = cell * from;
    // Cell `cell` spans `from` units and each source cell spans `to`. Shrinking 5 to 2, cell 0
    // covers units 0 to 5 and source cells are 2 wide, so cells 0, 1 and 2 overlap it by 2, 2 and
    // 1, giving shares of 0.4, 0.4 and 0.2. The shares of a cell add up to 1.
    const int end = begin + from;
    for (int source = begin / to; source * to < end; ++source) {
        const int overlap = std::min(end, (source + 1) * to) - std::max(begin, source * to);
        visit(source, static_cast<float>(overlap) / static_cast<float>(from));
    }
}

} // namespace

Bitmap Bitmap::Load(std::string_view asset) {
    const std::string path = Assets::Path(asset);
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load(path.c_str(), &size.x, &size.y, nullptr, Channels), stbi_image_free);
    if (!decoded) {
        throw Assets::Missing(path);
    }
    Bitmap bitmap(size);
    const stbi_uc* straight = decoded.get();
    for (Pixel& pixel : bitmap.pixels) {
        const stbi_uc alpha = straight[3];
        // Adding 127 before dividing rounds to the nearest value: 100 at alpha 128 gives 12927 /
        // 255, which is 50.
        const auto multiply = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
        pixel = alpha == 255 ? Pixel{straight[0], straight[1], straight[2], alpha}
                             : Pixel{multiply(straight[0]), multiply(straight[1]), multiply(straight[2]), alpha};
        straight += Channels;
    }
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    if (stbi_write_png(path.c_str(), size.x, size.y, Channels, pixels.data(), size.x * Channels) == 0) {
        throw Failure("cannot write " + path);
    }
}

Bitmap Bitmap::ShrunkTo(glm::ivec2 smaller) const {
    Bitmap result(smaller);
    std::vector<Sum> row;
    for (int y = 0; y < smaller.y; ++y) {
        // The source rows are first blended into one row of full width, which is then shrunk
        // sideways. The sums stay floats until the end, so rounding happens once.
        row.assign(static_cast<std::size_t>(size.x), {});
        ForEachShare(y, size.y, smaller.y, [&](int sourceY, float share) {
            const Pixel* source = &At(0, sourceY);
            for (Sum& sum : row) {
                sum.Add(*source++, share);
            }
        });
        for (int x = 0; x < smaller.x; ++x) {
            Sum sum;
            ForEachShare(x, size.x, smaller.x, [&](int sourceX, float share) { sum.Add(row[sourceX], share); });
            result.At(x, y) = sum.Rounded();
        }
    }
    return result;
}

void Bitmap::Extrude(int margin, Bitmap& result) const {
    // `result` must be another bitmap, since this wipes it before the pixels are read. The source
    // needs at least one pixel, or there is no edge to repeat.
    result.Reset(size + 2 * margin);
    for (int y = 0; y < result.size.y; ++y) {
        // Rows above and below the picture clamp to its first and last row, which fills the
        // corners too.
        const Pixel* source = &At(0, std::clamp(y - margin, 0, size.y - 1));
        Pixel* target = std::fill_n(&result.At(0, y), margin, source[0]);
        target = std::copy_n(source, size.x, target);
        std::fill_n(target, margin, source[size.x - 1]);
    }
}

void Bitmap::Reset(glm::ivec2 newSize) {
    size = newSize;
    pixels.assign(static_cast<std::size_t>(size.x) * size.y, {});
}

} // namespace engine
