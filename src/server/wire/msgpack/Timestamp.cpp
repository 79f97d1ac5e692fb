/*
 * Converts a time to and from the 4, 8 or 12 data bytes of a timestamp. `Encode` picks the form by
 * the range of the seconds and by whether there is a fraction, while `Decode` tells the forms
 * apart by length alone. Both use the big-endian helpers, and decoded numbers pass through
 * `ToDateTime`, which turns down what is out of range.
 */
#include "server/wire/msgpack/Timestamp.h"

#include <limits>

namespace MessagePack::Timestamp {
namespace {

using engine::DateTime;

constexpr std::uint64_t NanosecondsPerSecond = 1'000'000'000;
constexpr std::uint64_t NanosecondsPerTick = NanosecondsPerSecond / DateTime::TicksPerSecond;
/// The 64-bit form has the seconds in this many low bits, and the nanoseconds above them.
constexpr int SecondsBits = 34;
constexpr std::int64_t SecondsMask = (std::int64_t{1} << SecondsBits) - 1;

std::string ToBigEndian(std::uint64_t value, int size) {
    std::string bytes;
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
        bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::uint64_t FromBigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) {
        // Without the cast, a byte of 0x80 or more would be sign-extended where `char` is signed,
        // and would overwrite the higher bits.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

std::optional<DateTime> ToDateTime(std::uint64_t seconds, std::uint64_t nanoseconds) {
    const std::optional<DateTime> time = DateTime::FromUnixSeconds(static_cast<std::int64_t>(seconds));
    if (!time || nanoseconds >= NanosecondsPerSecond) {
        return std::nullopt;
    }
    return time->AddTicks(static_cast<std::int64_t>(nanoseconds / NanosecondsPerTick));
}

} // namespace

std::string Encode(DateTime time) {
    const std::int64_t seconds = time.UnixSeconds();
    const std::uint64_t nanoseconds = time.Ticks() % DateTime::TicksPerSecond * NanosecondsPerTick;
    // Seconds before 1970 or beyond 34 bits need the full signed 64 bits, so -1 ends in eight 0xFF
    // bytes.
    if (seconds < 0 || seconds > SecondsMask) {
        return ToBigEndian(nanoseconds, 4) + ToBigEndian(seconds, 8);
    }
    if (nanoseconds == 0 && seconds <= std::numeric_limits<std::uint32_t>::max()) {
        return ToBigEndian(seconds, 4);
    }
    // Nanoseconds stay below 2^30, so they fit above the 34 bits of seconds.
    return ToBigEndian(nanoseconds << SecondsBits | seconds, 8);
}

std::optional<DateTime> Decode(std::string_view data) {
    switch (data.size()) {
    case 4:
        return ToDateTime(FromBigEndian(data), 0);
    case 8:
        return ToDateTime(FromBigEndian(data) & SecondsMask, FromBigEndian(data) >> SecondsBits);
    case 12:
        return ToDateTime(FromBigEndian(data.substr(4)), FromBigEndian(data.substr(0, 4)));
    default:
        return std::nullopt;
    }
}

} // namespace MessagePack::Timestamp
