#pragma once

#include <string>
#include <string_view>

namespace support {

/// Bytes written by hand: pairs of hexadecimal digits, and text between single quotes. Blanks only separate.
///
///     Bytes("92 a2'hi' c0")
inline std::string Bytes(std::string_view notation) {
    std::string bytes;
    for (std::size_t at = 0; at < notation.size(); ++at) {
        if (notation[at] == '\'') {
            const std::size_t end = notation.find('\'', at + 1);
            bytes += notation.substr(at + 1, end - at - 1);
            at = end;
        } else if (notation[at] != ' ') {
            bytes += static_cast<char>(std::stoi(std::string(notation.substr(at++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

} // namespace support
