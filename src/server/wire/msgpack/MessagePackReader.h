#pragma once

#include "engine/time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace MessagePack {

/// Reads one MessagePack value piece by piece. Whatever is wrong throws `MessagePackSerializationException`.
///
/// The constructor checks the whole value against the limits, so the count of an array header can be trusted, and no
/// recursion over the value goes deeper than `MaxDepth`. The bytes must outlive the reader.
class MessagePackReader {
public:
    static constexpr int MaxDepth = 64;
    /// Bounds the memory that a reply can ask for: a single byte on the wire may stand for a whole record.
    static constexpr std::size_t MaxValues = 100'000;

    explicit MessagePackReader(std::string_view bytes);

    /// Consumes the next value only if it is nil.
    bool TryReadNil();
    bool ReadBoolean();
    int ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    std::string ReadString();
    engine::DateTime ReadDateTime();
    std::size_t ReadArrayHeader();
    /// Passes over one value with everything inside it.
    void Skip();
    /// Reads one value of any kind as JSON text.
    void ReadJson(std::string& json);

private:
    class Tokenizer;

    struct Nil {};
    struct Binary {
        std::size_t size;
    };
    struct Extension {
        std::int8_t type;
        std::string_view data;
    };
    struct ArrayHeader {
        std::size_t count;
    };
    struct MapHeader {
        std::size_t count;
    };
    /// An integer is unsigned only when it is too large to be signed.
    using Token = std::variant<Nil, bool, std::int64_t, std::uint64_t, double, std::string_view, Binary, Extension,
                               ArrayHeader, MapHeader>;

    const Token& Peek() const;
    const Token& Next();
    template <class Kind>
    Kind Expect(std::string_view what);
    void ReadJsonArray(std::size_t count, std::string& json);
    void ReadJsonMap(std::size_t count, std::string& json);

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
};

} // namespace MessagePack
