/*
 * Decodes one code point per call; a malformed sequence consumes only its lead byte, so a loop
 * over the text still advances and can pick up again at the next byte.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine::Utf8 {

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || text.size() - offset < length - 1) {
        return Replacement;
    }

    // Keeps the lead's payload bits: E3 81 82 gives 3, then 0xC1, then 0x3042.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(offset, length - 1)) {
        const auto bits = static_cast<unsigned char>(byte);
        if (std::countl_one(bits) != 1) {
            return Replacement;
        }
        code = code << 6U | (bits & 0x3FU);
    }

    constexpr std::array<char32_t, 5> LeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms, such as C0 80 for 0.
    if (code < LeastOfLength[length] || code > 0x10FFFF || isSurrogate) {
        return Replacement;
    }
    offset += length - 1;
    return code;
}

} // namespace engine::Utf8
