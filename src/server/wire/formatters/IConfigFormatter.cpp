/*
 * Reads and logs a union that arrives as a two-element array, yielding no value from it. Both
 * paths handle nil first, then share `ReadUnionKey`, and the key decides who consumes the member.
 * Each ends just past the member, so the enclosing record can go on with its next field.
 */
#include "server/wire/formatters/IConfigFormatter.h"

#include "server/wire/msgpack/MessagePackSerializationException.h"
#include "server/wire/msgpack/MessagePackSerializerOptions.h"
#include "server/wire/records/purchase/ApplyPurchaseProductStatusMpo.h"

namespace MessagePack::Formatters::Kitebase::Api::Shared::Purchase {
namespace {

using Status = std::optional<::Kitebase::Api::Shared::Purchase::ApplyPurchaseProductStatusMpo>;

constexpr int StatusKey = 0;

/// Leaves the reader at the member.
int ReadUnionKey(MessagePackReader& reader) {
    if (reader.ReadArrayHeader() != 2) {
        throw MessagePackSerializationException(
            "Invalid Union data was detected. Type:global::Kitebase.Api.Shared.Purchase.IConfig");
    }
    return reader.ReadInt32();
}

} // namespace

void IConfigFormatter::Serialize(MessagePackWriter& writer, const Value& /*value*/,
                                 const MessagePackSerializerOptions& /*options*/) const {
    writer.WriteNil();
}

IConfigFormatter::Value IConfigFormatter::Deserialize(MessagePackReader& reader,
                                                      const MessagePackSerializerOptions& options) const {
    if (reader.TryReadNil()) {
        return std::nullopt;
    }
    if (ReadUnionKey(reader) == StatusKey) {
        // The result is dropped, but the call moves the reader past the member and still throws if
        // it is malformed.
        options.GetFormatter<Status>().Deserialize(reader, options);
    } else {
        reader.Skip();
    }
    return std::nullopt;
}

void IConfigFormatter::ReadJson(MessagePackReader& reader, std::string& json,
                                const MessagePackSerializerOptions& options) const {
    if (reader.TryReadNil()) {
        json += "null";
        return;
    }
    const int key = ReadUnionKey(reader);
    json += '[' + std::to_string(key) + ',';
    // Going through the status formatter applies that record's own rule for secrets; a value of
    // [3,7] takes the other branch and logs as [3,7].
    if (key == StatusKey) {
        options.GetFormatter<Status>().ReadJson(reader, json, options);
    } else {
        reader.ReadJson(json);
    }
    json += ']';
}

} // namespace MessagePack::Formatters::Kitebase::Api::Shared::Purchase
