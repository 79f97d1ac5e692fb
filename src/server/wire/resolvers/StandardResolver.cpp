/*
 * Supplies formatters for the plain types by pairing a write method with a read method. The
 * methods are template arguments of `PlainFormatter`, so an entry in `Table` is all that a further
 * plain type needs. `int` and `std::int64_t` share `WriteInteger`, but are read by methods of
 * their own width.
 */
#include "server/wire/resolvers/StandardResolver.h"

#include "server/wire/resolvers/FormatterTable.h"

namespace MessagePack::Resolvers {
namespace {

using Reader = MessagePackReader;
using Writer = MessagePackWriter;

/// For a type that the reader and the writer know themselves. Nil reads as zero, false or empty.
template <class T, auto Write, auto Read>
class PlainFormatter final : public IMessagePackFormatter<T> {
public:
    void Serialize(Writer& writer, const T& value, const MessagePackSerializerOptions& /*options*/) const override {
        (writer.*Write)(value);
    }

    T Deserialize(Reader& reader, const MessagePackSerializerOptions& /*options*/) const override {
        // Nil is tried before the typed read, which runs only when there is none. For an `int`,
        // nil gives `T()`, which is 0; for a text it gives an empty string.
        return reader.TryReadNil() ? T() : (reader.*Read)();
    }
};

using Table = FormatterTable<PlainFormatter<bool, &Writer::WriteBoolean, &Reader::ReadBoolean>,
                             PlainFormatter<int, &Writer::WriteInteger, &Reader::ReadInt32>,
                             PlainFormatter<std::int64_t, &Writer::WriteInteger, &Reader::ReadInt64>,
                             PlainFormatter<float, &Writer::WriteSingle, &Reader::ReadSingle>,
                             PlainFormatter<std::string, &Writer::WriteString, &Reader::ReadString>,
                             PlainFormatter<engine::DateTime, &Writer::WriteDateTime, &Reader::ReadDateTime>>;

} // namespace

const StandardResolver& StandardResolver::Instance() {
    static const StandardResolver instance;
    return instance;
}

const FormatterBase* StandardResolver::GetFormatter(const std::type_info& type) const {
    return Table::Find(type);
}

} // namespace MessagePack::Resolvers
