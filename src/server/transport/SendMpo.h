#pragma once

#include "server/transport/FormFields.h"
#include "server/wire/msgpack/MessagePackSerializer.h"

#include <functional>
#include <variant>

namespace Kitebase::Network {

/// A copy of any record, to be sent as the body of a request.
struct SendMpo {
    template <MessagePack::Record R>
    SendMpo(R record)
        : serialize([record = std::move(record)] { return MessagePack::MessagePackSerializer::Serialize(record); }),
          toJson([](std::string_view bytes) { return MessagePack::MessagePackSerializer::ConvertToJson<R>(bytes); }) {}

    std::function<std::string()> serialize;
    std::string (*toJson)(std::string_view bytes);
};

/// What a request carries: a form, which may be empty, or a record.
using Payload = std::variant<FormFields, SendMpo>;

} // namespace Kitebase::Network
