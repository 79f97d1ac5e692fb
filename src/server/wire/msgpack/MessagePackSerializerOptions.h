#pragma once

#include "server/wire/msgpack/IFormatterResolver.h"

namespace MessagePack {

struct MessagePackSerializerOptions {
    /// Serves numbers, texts and date-times, and no records.
    static MessagePackSerializerOptions Standard();
    /// Asks the standard resolver, then the one of the records, then the one of the engine's value types.
    static MessagePackSerializerOptions WithRecords();

    /// Throws `MessagePackSerializationException` for a type that the resolver does not serve.
    const FormatterBase& GetFormatter(const std::type_info& type) const;

    template <class T>
    const IMessagePackFormatter<T>& GetFormatter() const {
        return static_cast<const IMessagePackFormatter<T>&>(GetFormatter(typeid(T)));
    }

    const IFormatterResolver* resolver;
};

} // namespace MessagePack
