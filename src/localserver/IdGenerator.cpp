/*
 * Builds ids from 32-bit draws of eight zero-padded hexadecimal digits each: 128 bits take four
 * draws and give 32 digits.
 */
#include "localserver/IdGenerator.h"

#include <fmt/format.h>

namespace localserver {

IdGenerator::IdGenerator(std::optional<std::uint32_t> seed) : seeded_(seed) {}

std::string IdGenerator::Next(int bits) {
    constexpr int BitsPerDraw = 32;
    std::string id;
    for (int drawn = 0; drawn < bits; drawn += BitsPerDraw) {
        id += fmt::format("{:08x}", seeded_ ? (*seeded_)() : entropy_());
    }
    return id;
}

} // namespace localserver
