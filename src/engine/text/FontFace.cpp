/*
 * Maps font files into memory and gives glyph indices, measures in ems and bitmaps in pixels.
 * `Open` adds each asset once to a list for the whole process, where a face's id is its index.
 * FreeType supplies outlines and advances, stb_truetype the kerning, and both read the same mapped
 * bytes, which must therefore outlive them.
 */
#include "engine/text/FontFace.h"

#include "engine/assets/Assets.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <stb/stb_truetype.h>
#include <sys/mman.h>
#include <unistd.h>

#include <deque>
#include <utility>

namespace engine {
namespace {

constexpr float FixedPointPixel = 64;

struct Library {
    Library() { FT_Init_FreeType(&freeType); }

    ~Library() {
        // The faces go first, because `~Tables` still needs the FreeType library to release its
        // face.
        faces.clear();
        FT_Done_FreeType(freeType);
    }

    FT_Library freeType = nullptr;
    // A deque, since `Open` hands out references that must survive later additions.
    std::deque<FontFace> faces;
};

/// Fonts never change, so every run of the process shares them.
Library& SharedLibrary() {
    static Library library;
    return library;
}

struct Unmap {
    std::size_t size = 0;

    void operator()(unsigned char* bytes) const { munmap(bytes, size); }
};

using MappedFile = std::unique_ptr<unsigned char, Unmap>;

// The mapping stays valid after the descriptor is closed. An empty file ends as `Missing`, because
// `mmap` refuses a length of zero.
MappedFile Map(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        throw Assets::Missing(path);
    }
    const auto size = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (bytes == MAP_FAILED) {
        throw Assets::Missing(path);
    }
    return {static_cast<unsigned char*>(bytes), Unmap{size}};
}

} // namespace

struct FontFace::Tables {
    // Runs before the members are destroyed, so the file is still mapped while FreeType lets go of
    // it.
    ~Tables() { FT_Done_Face(face); }

    MappedFile file;
    FT_Face face = nullptr;
    /// FreeType does not read the GPOS table, where OpenType fonts keep their kerning.
    stbtt_fontinfo pairs{};
    float emsPerUnit = 0;
    FT_F26Dot6 charSize = 0;
};

FontFace& FontFace::Open(std::string_view asset) {
    std::deque<FontFace>& faces = SharedLibrary().faces;
    const auto known = std::ranges::find(faces, asset, &FontFace::asset_);
    // When the constructor throws, nothing is added, and the next call for that asset tries again.
    return known != faces.end() ? *known : faces.emplace_back(static_cast<int>(faces.size()), asset);
}

FontFace& FontFace::WithId(int id) {
    return SharedLibrary().faces.at(static_cast<std::size_t>(id));
}

FontFace::FontFace(int id, std::string_view asset) : id_(id), asset_(asset), tables_(std::make_unique<Tables>()) {
    const std::string path = Assets::Path(asset);
    tables_->file = Map(path);
    const unsigned char* bytes = tables_->file.get();
    const auto size = static_cast<FT_Long>(tables_->file.get_deleter().size);
    if (FT_New_Memory_Face(SharedLibrary().freeType, bytes, size, 0, &tables_->face) != 0 ||
        stbtt_InitFont(&tables_->pairs, bytes, 0) == 0) {
        throw Assets::Missing(path);
    }
    // With 1000 units per em, an advance of 500 units becomes 0.5 em.
    tables_->emsPerUnit = 1.0F / static_cast<float>(tables_->face->units_per_EM);
}

FontFace::~FontFace() = default;

unsigned FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(tables_->face, character);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed units = 0;
    // Unscaled, so the size that `Rasterise` last set has no influence; `units` stays zero on
    // failure.
    FT_Get_Advance(tables_->face, glyph, FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) * tables_->emsPerUnit;
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    const int units = stbtt_GetGlyphKernAdvance(&tables_->pairs, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(units) * tables_->emsPerUnit;
}

// The pixels lie in the face's glyph slot, which the next glyph loaded from this face overwrites.
FontFace::Bitmap FontFace::Rasterise(unsigned glyph, float pixelsPerEm, float shift) {
    FT_Face face = tables_->face;
    const FT_F26Dot6 charSize = std::lround(pixelsPerEm * FixedPointPixel);
    if (std::exchange(tables_->charSize, charSize) != charSize) {
        // At a resolution of zero FreeType assumes 72 dpi, where a point is a pixel: 12.5 pixels
        // are passed as 800.
        FT_Set_Char_Size(face, 0, charSize, 0, 0);
    }
    // Light hinting sharpens horizontal strokes and leaves widths alone. Only CFF outlines bring such hints along.
    const bool hasLightHints = tables_->pairs.cff.size > 0;
    const FT_Int32 hinting = hasLightHints ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | hinting) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    FT_Outline_Translate(&slot->outline, std::lround(shift * FixedPointPixel), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    // `bitmap_top` counts up from the baseline to the top edge, so subtracting the height gives
    // the bottom edge: a top of 10 with 12 rows gives -2, two pixels below the baseline.
    return {slot->bitmap.buffer, slot->bitmap.pitch, size, {slot->bitmap_left, slot->bitmap_top - size.y}};
}

} // namespace engine
