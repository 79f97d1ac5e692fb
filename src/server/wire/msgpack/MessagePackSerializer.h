#pragma once

// Records to bytes and back.
//
//     std::string bytes = MessagePackSerializer::Serialize(rows);
//     std::optional<AdInfoesMpo> again = MessagePackSerializer::Deserialize<AdInfoesMpo>(bytes);
//
// Everything here fails with `MessagePackSerializationException`. The default options belong to the run, so another
// thread passes its own.

#include "server/wire/msgpack/MessagePackSerializationException.h"
#include "server/wire/msgpack/MessagePackSerializerOptions.h"
#include "server/wire/records/Record.h"

#include <string_view>
#include <utility>

namespace MessagePack {

class MessagePackSerializer {
public:
    using Options = MessagePackSerializerOptions;

    /// The standard options, until start-up sets `Options::WithRecords()`.
    static Options DefaultOptions();
    static void SetDefaultOptions(Options options);

    template <Record R>
    static std::string Serialize(const std::optional<R>& record, Options options = DefaultOptions()) {
        std::string bytes;
        MessagePackWriter writer(bytes);
        options.GetFormatter<std::optional<R>>().Serialize(writer, record, options);
        return bytes;
    }

    template <Record R>
    static std::string Serialize(R record, Options options = DefaultOptions()) {
        return Serialize(std::optional<R>(std::move(record)), options);
    }

    /// Nothing when the bytes are nil.
    template <Record R>
    static std::optional<R> Deserialize(std::string_view bytes, Options options = DefaultOptions()) {
        MessagePackReader reader(bytes);
        return options.GetFormatter<std::optional<R>>().Deserialize(reader, options);
    }

    /// The bytes of an `R` as JSON text for a log, with null in place of each secret.
    template <Record R>
    static std::string ConvertToJson(std::string_view bytes, Options options = DefaultOptions()) {
        MessagePackReader reader(bytes);
        std::string json;
        options.GetFormatter<std::optional<R>>().ReadJson(reader, json, options);
        return json;
    }
};

} // namespace MessagePack
