/*
 * Converts bytes to decimal text and back, so that a binary record can be kept as a string: the
 * bytes 0x92 and 0x01 become "146,1".
 */
#include "monetization/ads/config/CacheConverter.h"

#include "engine/core/Failure.h"
#include "engine/core/Strings.h"

#include <utility>

namespace Kitebase::Utility {

std::string CacheText::FromBytes(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        if (!text.empty()) {
            text += CacheSplitKey;
        }
        // Without the cast, 0x92 would be written as -110 where `char` is signed, and `ToBytes`
        // would refuse it.
        text += std::to_string(static_cast<unsigned char>(byte));
    }
    return text;
}

std::string CacheText::ToBytes(std::string_view text) {
    std::string bytes;
    for (const std::string& piece : engine::Split(text, {&CacheSplitKey, 1})) {
        const std::optional<int> value = engine::ParseInt(piece);
        // Numbers such as 256 or -1 fail here rather than being cut down to a wrong byte.
        if (!value || !std::in_range<std::uint8_t>(*value)) {
            throw engine::Failure("The cached text holds something that is not a byte.");
        }
        bytes += static_cast<char>(*value);
    }
    return bytes;
}

} // namespace Kitebase::Utility
