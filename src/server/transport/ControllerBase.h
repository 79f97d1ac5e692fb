#pragma once

#include "engine/core/RunLocal.h"
#include "server/transport/NetworkErrorType.h"
#include "server/transport/WebRequest.h"
#include "server/wire/records/base/MpoBase.h"

namespace Kitebase::Network {

/// The base of the API groups. A controller is made for one call and may be dropped at once: the task that an operation
/// returns owns everything that it needs.
///
///     auto reply = co_await RankingController(Url::Main()).GetRanking(id, version);
class ControllerBase {
public:
    /// `className` is the name of the derived class; less "Controller", it is the area in the group's address.
    ControllerBase(std::string_view url, std::string_view className);

protected:
    using FormFields = Network::FormFields;
    using ErrorAction = std::function<void(NetworkErrorType)>;
    template <class Reply>
    using ReplyTask = engine::Task<std::optional<Reply>>;

    static constexpr int ErrorDetectTimeout = 10;

    engine::Task<> PostAsync(std::string_view functionName, Payload payload = {},
                             int timeout = WebRequest::DefaultTimeout) const;

    template <MessagePack::Record Reply>
    ReplyTask<Reply> PostAsync(std::string_view functionName, Payload payload = {},
                               int timeout = WebRequest::DefaultTimeout) const {
        return WebRequest::PostAsync<Reply>(Address(functionName), std::move(payload), timeout);
    }

    /// Refuses a request while an identical one runs, fails on a missing reply or a server error text, and sets the
    /// server clock by a good reply. `errorAction` hears of a failure, other than a refusal, before the caller does.
    template <std::derived_from<Api::Shared::Base::MpoBase> Reply>
    ReplyTask<Reply> AutoErrorDetectPostAsync(std::string_view functionName, Payload payload = {},
                                              ErrorAction errorAction = {}, int timeout = ErrorDetectTimeout) const {
        return DetectErrors<Reply>(Address(functionName), std::move(payload), std::move(errorAction), timeout);
    }

    /// The same under the loading overlay.
    template <std::derived_from<Api::Shared::Base::MpoBase> Reply>
    ReplyTask<Reply> AutoErrorDetectPostAsyncLoading(std::string_view functionName, Payload payload = {},
                                                     ErrorAction errorAction = {},
                                                     int timeout = ErrorDetectTimeout) const {
        return DetectErrorsLoading<Reply>(Address(functionName), std::move(payload), std::move(errorAction), timeout);
    }

private:
    /// Holds a request's key in `connectionList` for as long as it lives. Throws when the key is there already.
    class Connection {
    public:
        Connection(const std::string& address, const Payload& payload);
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection();

    private:
        /// Holds the secrets in full, so it is never logged.
        std::string key_;
    };

    template <class Reply>
    static ReplyTask<Reply> DetectErrors(std::string address, Payload payload, ErrorAction errorAction, int timeout) {
        const Connection connection(address, payload);
        ReplyTask<Reply> post = WebRequest::PostAsync<Reply>(std::move(address), std::move(payload), timeout);
        std::optional<Reply> reply;
        try {
            reply = co_await post;
        } catch (...) {
            Report(errorAction, NetworkErrorType::ConnectionError);
            throw;
        }
        Accept(reply ? &*reply : nullptr, errorAction);
        co_return reply;
    }

    template <class Reply>
    static ReplyTask<Reply> DetectErrorsLoading(std::string address, Payload payload, ErrorAction errorAction,
                                                int timeout) {
        std::optional<Reply> reply;
        try {
            OpenLoading();
            auto post = DetectErrors<Reply>(std::move(address), std::move(payload), std::move(errorAction), timeout);
            reply = co_await post;
        } catch (...) {
            CloseLoading();
            throw;
        }
        CloseLoading();
        co_return reply;
    }

    /// Sets the server clock by a good reply; reports and throws for any other.
    static void Accept(const Api::Shared::Base::MpoBase* reply, const ErrorAction& errorAction);
    static void Report(const ErrorAction& errorAction, NetworkErrorType type);
    static void OpenLoading();
    static void CloseLoading();

    std::string Address(std::string_view functionName) const;

    static engine::RunLocal<std::vector<std::string>> connectionList;

    std::string url;
};

} // namespace Kitebase::Network
