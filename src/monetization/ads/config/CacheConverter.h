#pragma once

#include "engine/storage/Prefs.h"
#include "server/wire/msgpack/MessagePackSerializer.h"

namespace Kitebase::Utility {

/// A record's bytes as stored text, and back: decimal numbers joined by commas.
struct CacheText {
    static constexpr char CacheSplitKey = ',';

    static std::string FromBytes(std::string_view bytes);
    /// Throws `engine::Failure` when a piece is not a byte.
    static std::string ToBytes(std::string_view text);
};

/// Keeps one record in the stored settings. With an empty key it keeps nothing.
template <MessagePack::Record R>
class CacheConverter : public CacheText {
public:
    explicit CacheConverter(std::string_view cacheKey) : cacheKey(cacheKey) {}

    /// A text that cannot be read is deleted, and the failure passed on.
    std::optional<R> Cache() const {
        const std::string text = cacheKey.empty() ? "" : engine::Prefs::GetString(cacheKey);
        if (text.empty()) {
            return std::nullopt;
        }
        try {
            return MessagePack::MessagePackSerializer::Deserialize<R>(ToBytes(text));
        } catch (...) {
            engine::Prefs::Delete(cacheKey);
            throw;
        }
    }

    /// A record reaches storage at once; no record deletes the key.
    void SetCache(const std::optional<R>& record) const {
        if (cacheKey.empty()) {
            return;
        }
        if (!record) {
            engine::Prefs::Delete(cacheKey);
        } else if (const std::string bytes = MessagePack::MessagePackSerializer::Serialize(record); !bytes.empty()) {
            engine::Prefs::SetString(cacheKey, FromBytes(bytes));
            engine::Prefs::Flush();
        }
    }

private:
    std::string cacheKey;
};

} // namespace Kitebase::Utility
