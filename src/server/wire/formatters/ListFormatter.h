/*
 * Turns lists into MessagePack arrays and back, and arrays into JSON text. Elements go through the
 * formatter of `WireElement`, which is an optional for a record and the plain type otherwise.
 * `ReadJsonArray` handles brackets, commas and nil, while its callback does the reading.
 */
#pragma once

#include "server/wire/msgpack/MessagePackSerializerOptions.h"
#include "server/wire/records/Record.h"

#include <type_traits>
#include <utility>

namespace MessagePack::Formatters {

/// Reads an array as JSON text. `readElement` is given each index in turn and appends that element.
template <class ReadElement>
void ReadJsonArray(MessagePackReader& reader, std::string& json, ReadElement readElement) {
    if (reader.TryReadNil()) {
        json += "null";
        return;
    }
    const std::size_t count = reader.ReadArrayHeader();
    json += '[';
    for (std::size_t index = 0; index < count; ++index) {
        json += index > 0 ? "," : "";
        // The callback must consume exactly one value, or later elements would be read out of
        // step.
        readElement(index);
    }
    json += ']';
}

/// A nil among records is left out, so that no reader of a list meets a missing row.
template <class Element>
class ListFormatter final : public IMessagePackFormatter<List<Element>> {
public:
    void Serialize(MessagePackWriter& writer, const List<Element>& value,
                   const MessagePackSerializerOptions& options) const override {
        // An absent list becomes nil and an empty one an array of count 0, so the two stay
        // distinct when read back.
        if (!value) {
            writer.WriteNil();
            return;
        }
        const auto& formatter = options.GetFormatter<WireElement>();
        writer.WriteArrayHeader(value->size());
        for (const Element& element : *value) {
            formatter.Serialize(writer, element, options);
        }
    }

    List<Element> Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions& options) const override {
        if (reader.TryReadNil()) {
            return std::nullopt;
        }
        const auto& formatter = options.GetFormatter<WireElement>();
        std::vector<Element> elements;
        for (std::size_t remaining = reader.ReadArrayHeader(); remaining > 0; --remaining) {
            // A plain element always fills the optional and is kept; a nil record leaves it empty,
            // so [a, nil, b] gives two elements.
            if (std::optional<Element> element = formatter.Deserialize(reader, options)) {
                elements.push_back(std::move(*element));
            }
        }
        return elements;
    }

    void ReadJson(MessagePackReader& reader, std::string& json,
                  const MessagePackSerializerOptions& options) const override {
        const auto& formatter = options.GetFormatter<WireElement>();
        // Nil records still show as null here, so the log can hold more elements than
        // `Deserialize` returns.
        ReadJsonArray(reader, json, [&](std::size_t) { formatter.ReadJson(reader, json, options); });
    }

private:
    using WireElement = std::conditional_t<Record<Element>, std::optional<Element>, Element>;
};

} // namespace MessagePack::Formatters
