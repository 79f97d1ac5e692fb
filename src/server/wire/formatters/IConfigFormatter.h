#pragma once

#include "server/wire/msgpack/IMessagePackFormatter.h"
#include "server/wire/records/purchase/IConfig.h"

#include <optional>

namespace MessagePack::Formatters::Kitebase::Api::Shared::Purchase {

/// The union travels as [key, member]. Its only member, the purchase status of key 0, is no `IConfig`, so it is read
/// and dropped rather than failing the purchase that it came with, and nil is all that is ever written.
class IConfigFormatter final : public IMessagePackFormatter<std::optional<::Kitebase::Api::Shared::Purchase::IConfig>> {
public:
    void Serialize(MessagePackWriter& writer, const Value& value,
                   const MessagePackSerializerOptions& options) const override;
    Value Deserialize(MessagePackReader& reader, const MessagePackSerializerOptions& options) const override;
    void ReadJson(MessagePackReader& reader, std::string& json,
                  const MessagePackSerializerOptions& options) const override;
};

} // namespace MessagePack::Formatters::Kitebase::Api::Shared::Purchase
