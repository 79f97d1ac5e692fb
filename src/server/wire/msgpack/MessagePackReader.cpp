/*
 * Parses a whole MessagePack value up front into a flat list of tokens, then serves typed reads
 * from that list. The constructor runs the library's parser over `Tokenizer`, which enforces the
 * limits; after that the reads only move `position_` forward through `Peek` and `Next`. An array
 * or map is a header token followed by its contents, so callers must read or skip as many values
 * as the header announces. Text and extension tokens are views into the caller's bytes.
 */
#include "server/wire/msgpack/MessagePackReader.h"

#include "engine/core/Format.h"
#include "server/wire/msgpack/MessagePackSerializationException.h"
#include "server/wire/msgpack/Timestamp.h"

#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <type_traits>
#include <utility>

namespace MessagePack {
namespace {

/// Bytes that are not UTF-8 become replacement characters.
std::string ToJson(const nlohmann::json& value) {
    // The -1 keeps the text on one line. The library's default handler would throw on bad UTF-8
    // instead of replacing it.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Gives nothing both for another extension type and for data that `Decode` rejects, so callers
// need a single check.
std::optional<engine::DateTime> ToDateTime(std::int8_t type, std::string_view data) {
    return type == Timestamp::ExtensionType ? Timestamp::Decode(data) : std::nullopt;
}

} // namespace

/// Lists the pieces of a value as the parser finds them, so nothing is allocated for what a header only claims.
class MessagePackReader::Tokenizer : public msgpack::null_visitor {
public:
    explicit Tokenizer(std::vector<Token>& tokens) : tokens_(tokens) {}

    // The parser calls these by name.
    bool visit_nil() { return Add(Nil{}); }
    bool visit_boolean(bool value) { return Add(value); }
    bool visit_positive_integer(std::uint64_t value) {
        // Keeps one form for ordinary integers, so `ReadInt64` accepts 5 however it was packed. A
        // value of 2^63 or more stays unsigned, and the typed reads then refuse it.
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(value);
    }
    bool visit_negative_integer(std::int64_t value) { return Add(value); }
    bool visit_float32(float value) { return Add(double{value}); }
    bool visit_float64(double value) { return Add(value); }
    bool visit_str(const char* data, std::uint32_t size) { return Add(std::string_view(data, size)); }
    bool visit_bin(const char* /*data*/, std::uint32_t size) { return Add(Binary{size}); }
    bool visit_ext(const char* data, std::uint32_t size) {
        // The first byte is the type, so a size of 0 lacks one; returning false stops the parse
        // and the constructor throws.
        return size > 0 && Add(Extension{static_cast<std::int8_t>(data[0]), {data + 1, size - 1}});
    }
    bool start_array(std::uint32_t count) { return Enter(ArrayHeader{count}); }
    bool end_array() { return Leave(); }
    bool start_map(std::uint32_t count) { return Enter(MapHeader{count}); }
    bool end_map() { return Leave(); }

private:
    bool Add(Token token) {
        // Headers count as values too: token 100,000 is accepted and the next one throws.
        if (tokens_.size() == MaxValues) {
            throw MessagePackSerializationException("The data holds too many values.");
        }
        tokens_.push_back(token);
        return true;
    }

    bool Enter(Token header) {
        // Only open arrays and maps count towards the depth, and `Leave` takes each off again, so
        // siblings do not add up: 64 levels pass and the 65th throws.
        if (++depth_ > MaxDepth) {
            throw MessagePackSerializationException("The data is nested too deeply.");
        }
        return Add(header);
    }

    bool Leave() {
        --depth_;
        return true;
    }

    std::vector<Token>& tokens_;
    int depth_ = 0;
};

MessagePackReader::MessagePackReader(std::string_view bytes) {
    Tokenizer tokenizer(tokens_);
    if (!msgpack::parse(bytes.data(), bytes.size(), tokenizer)) {
        throw MessagePackSerializationException("The data is cut short or is not MessagePack.");
    }
}

const MessagePackReader::Token& MessagePackReader::Peek() const {
    if (position_ == tokens_.size()) {
        throw MessagePackSerializationException("The data has no more values.");
    }
    return tokens_[position_];
}

const MessagePackReader::Token& MessagePackReader::Next() {
    const Token& token = Peek();
    ++position_;
    return token;
}

// Consumes the token before testing it, so `position_` in the message is the value's number
// counted from 1, headers included. A token of another kind throws; nothing is converted.
template <class Kind>
Kind MessagePackReader::Expect(std::string_view what) {
    if (const Kind* value = std::get_if<Kind>(&Next())) {
        return *value;
    }
    throw MessagePackSerializationException(engine::Format("Value {0} is not {1}.", position_, what));
}

bool MessagePackReader::TryReadNil() {
    // Peeking leaves any other value in place for the read that follows. At the end of the data
    // this throws rather than returning false.
    const bool isNil = std::holds_alternative<Nil>(Peek());
    if (isNil) {
        ++position_;
    }
    return isNil;
}

bool MessagePackReader::ReadBoolean() {
    return Expect<bool>("a boolean");
}

int MessagePackReader::ReadInt32() {
    const std::int64_t value = ReadInt64();
    if (!std::in_range<int>(value)) {
        throw MessagePackSerializationException(engine::Format("Value {0} does not fit in 32 bits.", position_));
    }
    return static_cast<int>(value);
}

std::int64_t MessagePackReader::ReadInt64() {
    return Expect<std::int64_t>("an integer that fits its field");
}

float MessagePackReader::ReadSingle() {
    // A whole number such as 3 may arrive as an integer. One held as unsigned falls through to
    // `Expect`, which throws.
    if (std::holds_alternative<std::int64_t>(Peek())) {
        return static_cast<float>(ReadInt64());
    }
    return static_cast<float>(Expect<double>("a number"));
}

std::string MessagePackReader::ReadString() {
    return std::string(Expect<std::string_view>("a string"));
}

engine::DateTime MessagePackReader::ReadDateTime() {
    const auto extension = Expect<Extension>("a timestamp");
    if (const auto time = ToDateTime(extension.type, extension.data)) {
        return *time;
    }
    throw MessagePackSerializationException(engine::Format("Value {0} is not a valid timestamp.", position_));
}

std::size_t MessagePackReader::ReadArrayHeader() {
    return Expect<ArrayHeader>("an array").count;
}

void MessagePackReader::Skip() {
    // Counts the values still owed instead of recursing. For [1,[2,3]] it starts at 1, goes to 2
    // after the outer header, 1 after the 1, 2 after the inner header, and reaches 0 after the 3.
    // A map owes a key and a value for each entry.
    for (std::size_t remaining = 1; remaining > 0; --remaining) {
        const Token& token = Next();
        if (const auto* array = std::get_if<ArrayHeader>(&token)) {
            remaining += array->count;
        } else if (const auto* map = std::get_if<MapHeader>(&token)) {
            remaining += 2 * map->count;
        }
    }
}

void MessagePackReader::ReadJson(std::string& json) {
    // `tokens_` does not grow after the constructor, so the referenced token stays valid while
    // nested calls advance the reader.
    const auto append = [&]<class Kind>(const Kind& token) {
        if constexpr (std::is_same_v<Kind, ArrayHeader>) {
            ReadJsonArray(token.count, json);
        } else if constexpr (std::is_same_v<Kind, MapHeader>) {
            ReadJsonMap(token.count, json);
        } else if constexpr (std::is_same_v<Kind, Extension>) {
            const auto time = ToDateTime(token.type, token.data);
            json += ToJson(time ? time->ToString("yyyy-MM-ddTHH:mm:ssZ") : engine::Format("extension {0}", token.type));
        } else if constexpr (std::is_same_v<Kind, Binary>) {
            // Only the size is logged, since the tokenizer kept none of the content.
            json += ToJson(engine::Format("{0} bytes", token.size));
        } else if constexpr (std::is_same_v<Kind, Nil>) {
            json += "null";
        } else {
            json += ToJson(token);
        }
    };
    std::visit(append, Next());
}

void MessagePackReader::ReadJsonArray(std::size_t count, std::string& json) {
    json += '[';
    for (std::size_t index = 0; index < count; ++index) {
        json += index > 0 ? "," : "";
        ReadJson(json);
    }
    json += ']';
}

void MessagePackReader::ReadJsonMap(std::size_t count, std::string& json) {
    json += '{';
    for (std::size_t index = 0; index < count; ++index) {
        json += index > 0 ? "," : "";
        // A key that is no string stays unquoted: quoting keys within keys would double their length at each level.
        ReadJson(json);
        json += ':';
        ReadJson(json);
    }
    json += '}';
}

} // namespace MessagePack
