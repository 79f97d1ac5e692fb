/*
 * Turns the text of a colour into channel values. A leading '#' sends the rest to the digit
 * reader, and any other text is looked up in the table of names. Both report text they cannot read
 * as an empty result, which `ParseHtml` passes on.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr auto NamedColors = std::to_array<std::pair<std::string_view, std::uint32_t>>({
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
});

std::optional<Color> FromName(std::string_view text) {
    // Only the given letter is lowered, so the names in the table must be lower case. The cast
    // keeps `std::tolower` defined for bytes above 127.
    const auto sameLetter = [](char given, char lower) {
        return std::tolower(static_cast<unsigned char>(given)) == lower;
    };
    for (const auto& [name, rgb] : NamedColors) {
        if (std::equal(text.begin(), text.end(), name.begin(), name.end(), sameLetter)) {
            return Color::Hex(rgb);
        }
    }
    return std::nullopt;
}

std::optional<Color> FromDigits(std::string_view digits) {
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    // Lengths 3, 4, 6 and 8 pass, so the loop below stays within the four channels.
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        const std::string_view part = digits.substr(i * width, width);
        unsigned value = 0;
        if (std::from_chars(part.begin(), part.end(), value, 16).ptr != part.end()) {
            return std::nullopt;
        }
        // A single digit counts as if it were doubled: the 8 in "#F80" gives 8/15, the same as
        // 0x88/255.
        channels.at(i) = static_cast<float>(value) / (width == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
    return text.starts_with('#') ? FromDigits(text.substr(1)) : FromName(text);
}

} // namespace engine
