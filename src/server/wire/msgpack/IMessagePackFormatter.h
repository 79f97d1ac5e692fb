#pragma once

#include "server/wire/msgpack/MessagePackReader.h"
#include "server/wire/msgpack/MessagePackWriter.h"

#include <string>

namespace MessagePack {

struct MessagePackSerializerOptions;

/// What a formatter can do without its type being known. Formatters have no state, so any thread may use them.
class FormatterBase {
public:
    virtual ~FormatterBase() = default;

    /// Reads the next value as JSON text for a log, with null in place of each secret.
    virtual void ReadJson(MessagePackReader& reader, std::string& json,
                          const MessagePackSerializerOptions& /*options*/) const {
        reader.ReadJson(json);
    }
};

/// The `T` of a record's formatter is an optional of the record, since the wire may carry nil in its place.
template <class T>
class IMessagePackFormatter : public FormatterBase {
public:
    using Value = T;

    virtual void Serialize(MessagePackWriter& writer, const T& value,
                           const MessagePackSerializerOptions& options) const = 0;
    virtual T Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions& options) const = 0;
};

} // namespace MessagePack
