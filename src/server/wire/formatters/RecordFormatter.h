/*
 * Maps a record to a positional array, driven by the member pointers in `R::Keys`. Writing,
 * reading and logging all walk that tuple through `ForEachKey`, with a generic lambda that picks
 * the formatter by the field's type. Position is the key, so reordering `Keys` changes the wire
 * format.
 */
#pragma once

#include "server/wire/formatters/ListFormatter.h"

namespace MessagePack::Formatters {

/// Writes a record as the array of its `Keys`. On reading, extra elements are skipped, and a field whose element is
/// missing or nil is zero, false or empty.
template <Record R>
class RecordFormatter final : public IMessagePackFormatter<std::optional<R>> {
public:
    void Serialize(MessagePackWriter& writer, const std::optional<R>& value,
                   const MessagePackSerializerOptions& options) const override {
        if (!value) {
            writer.WriteNil();
            return;
        }
        writer.WriteArrayHeader(KeyCount);
        ForEachKey([&]<class Field, class Owner>(std::size_t, Field Owner::*member, bool) {
            options.GetFormatter<Field>().Serialize(writer, *value.*member, options);
        });
    }

    std::optional<R> Deserialize(MessagePackReader& reader,
                                 const MessagePackSerializerOptions& options) const override {
        if (reader.TryReadNil()) {
            return std::nullopt;
        }
        const std::size_t count = reader.ReadArrayHeader();
        R record;
        ForEachKey([&]<class Field, class Owner>(std::size_t key, Field Owner::*member, bool) {
            // The count is tested first, since past the end `TryReadNil` would look at whatever
            // follows the record. With 5 keys and 3 elements, keys 3 and 4 get `Field()` and the
            // reader stays put.
            const bool present = key < count && !reader.TryReadNil();
            record.*member = present ? options.GetFormatter<Field>().Deserialize(reader, options) : Field();
        });
        // With 5 keys and 7 elements two are skipped, which leaves the reader at the value after
        // this record.
        for (std::size_t extra = KeyCount; extra < count; ++extra) {
            reader.Skip();
        }
        return record;
    }

    void ReadJson(MessagePackReader& reader, std::string& json,
                  const MessagePackSerializerOptions& options) const override {
        ReadJsonArray(reader, json, [&](std::size_t index) { ReadElementJson(index, reader, json, options); });
    }

private:
    static constexpr std::size_t KeyCount = std::tuple_size_v<decltype(R::Keys)>;

    /// Calls `visit(key, member, isSecret)` for each key in order.
    template <class Visit>
    static void ForEachKey(Visit visit) {
        std::size_t key = 0;
        const auto visitKey = [&](auto entry) {
            // A plain entry is itself the member pointer; an entry that wraps one in `member`
            // marks a secret.
            if constexpr (std::is_member_pointer_v<decltype(entry)>) {
                visit(key++, entry, false);
            } else {
                visit(key++, entry.member, true);
            }
        };
        // The comma fold runs left to right, which keeps `key` in step with the tuple.
        std::apply([&](auto... entries) { (visitKey(entries), ...); }, R::Keys);
    }

    static void ReadElementJson(std::size_t index, MessagePackReader& reader, std::string& json,
                                const MessagePackSerializerOptions& options) {
        if (index >= KeyCount) {
            reader.ReadJson(json);
            return;
        }
        // The index is known only at run time and the field's type only at compile time, so all
        // keys are visited and just the matching one reads.
        ForEachKey([&]<class Field, class Owner>(std::size_t key, Field Owner::*, bool isSecret) {
            if (key == index && isSecret) {
                // The value is still consumed, so that the next element is read from its own
                // place.
                reader.Skip();
                json += "null";
            } else if (key == index) {
                options.GetFormatter<Field>().ReadJson(reader, json, options);
            }
        });
    }
};

} // namespace MessagePack::Formatters
