#pragma once

#include "server/wire/msgpack/IMessagePackFormatter.h"

namespace MessagePack::Formatters {

/// An enumeration travels as its int, whether or not that names a member.
template <class Enum>
class EnumFormatter final : public IMessagePackFormatter<Enum> {
public:
    void Serialize(MessagePackWriter& writer, const Enum& value, const MessagePackSerializerOptions&) const override {
        writer.WriteInteger(static_cast<int>(value));
    }

    Enum Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions&) const override {
        return static_cast<Enum>(reader.ReadInt32());
    }
};

} // namespace MessagePack::Formatters
