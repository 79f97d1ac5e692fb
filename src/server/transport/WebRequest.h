#pragma once

#include "engine/task/Task.h"
#include "server/transport/SendMpo.h"

#include <memory>

namespace Kitebase::Network {

/// One HTTP POST to the game server, of a form or of a record. Every failure is an `engine::Failure` for the caller to
/// log; nothing is retried. No text made here holds a private account id or a receipt.
class WebRequest {
public:
    static constexpr int DefaultTimeout = 30;

    /// Does not read the reply, and logs nothing.
    static engine::Task<> PostAsync(std::string url, Payload payload, int timeout = DefaultTimeout);
    static engine::Task<> PostAsync(std::string url, int timeout = DefaultTimeout);

    /// Decodes and logs the reply. Gives nothing when the reply is nil.
    template <MessagePack::Record Reply>
    static engine::Task<std::optional<Reply>> PostAsync(std::string url, Payload payload,
                                                        int timeout = DefaultTimeout) {
        const auto reply = std::make_shared<std::optional<Reply>>();
        const ReplyReader readReply = [reply](std::string_view body) {
            *reply = MessagePack::MessagePackSerializer::Deserialize<Reply>(body);
            return MessagePack::MessagePackSerializer::ConvertToJson<Reply>(body);
        };
        co_await Send(std::move(url), std::move(payload), timeout, readReply);
        co_return std::move(*reply);
    }

    template <MessagePack::Record Reply>
    static engine::Task<std::optional<Reply>> PostAsync(std::string url, int timeout = DefaultTimeout) {
        return PostAsync<Reply>(std::move(url), FormFields(), timeout);
    }

private:
    struct Prepared;

    /// Decodes the body, keeps the record, and returns the body's JSON text for the log.
    using ReplyReader = std::function<std::string(std::string_view body)>;

    static engine::Task<> Send(std::string url, Payload payload, int timeout, ReplyReader readReply);
    static Prepared Prepare(const std::string& url, FormFields formFields, int timeout);
    static Prepared Prepare(const std::string& url, const SendMpo& sendMpo, int timeout);
    static std::string ToString(const FormFields& formFields);
};

} // namespace Kitebase::Network
