#pragma once

// The game's HTTP, answered on a later frame by a local server in memory: no socket and no thread, so a run repeats
// exactly. An endpoint is named by the end of its address, such as "Main/Login"; the empty name stands for all.
//
//     http.Fail(DirectHttpClient::Fault::Hang, "Ranking/GetRanking");
//     http.master.deletionWaitHours = 1;
//     EXPECT_EQ(http.Last("History/GetCoin").Field("get_num"), "50");

#include "engine/net/HttpClient.h"
#include "localserver/Master.h"
#include "server/wire/msgpack/MessagePackSerializer.h"

#include <memory>

namespace engine {
class Clock;
}

namespace localserver {
class Core;
}

namespace support {

class DirectHttpClient final : public engine::HttpClient {
public:
    static constexpr std::string_view BaseUrl = "http://game.test";

    enum class Fault {
        None,
        /// The connection is refused.
        Refuse,
        /// Nothing comes until the request's time-out.
        Hang,
        /// The reply is not MessagePack.
        Rubbish,
        /// The server acts, and its reply is lost on the way.
        LoseReply,
    };

    struct Request : engine::HttpRequest {
        /// Decoded. Throws when the form has no such field.
        std::string Field(std::string_view name) const;
    };

    explicit DirectHttpClient(const engine::Clock& clock);
    ~DirectHttpClient() override;

    bool IsNetworkReachable() const override { return reachable; }
    engine::Task<engine::HttpResponse> Post(engine::HttpRequest request) override;

    // These hold for the requests made from now on. Where several name an endpoint, the latest wins.

    void Fail(Fault fault, std::string endpoint = "");
    /// Answers in the server's place.
    void Answer(engine::HttpResponse response, std::string endpoint = "");
    void AnswerBytes(std::string bytes, std::string endpoint = "");
    template <MessagePack::Record R>
    void AnswerRecord(const R& record, std::string endpoint = "") {
        const auto options = MessagePack::MessagePackSerializerOptions::WithRecords();
        std::string bytes = MessagePack::MessagePackSerializer::Serialize(record, options);
        AnswerBytes(std::move(bytes), std::move(endpoint));
    }
    /// Takes all of these back, and makes the network reachable.
    void Heal();

    int Count(std::string_view endpoint) const;
    /// Throws when there was none.
    const Request& Last(std::string_view endpoint) const;

    // These go straight to the server, unrecorded, to set a scene.

    localserver::UserMpo CreateAccount(const std::string& name = "Guest");
    void AddScore(const std::string& generateId, std::int64_t score);

    bool reachable = true;
    /// Unscaled seconds that a request takes to reach the server.
    double latencySeconds = 0;
    /// The shipped master. The server sees a change at once.
    localserver::Master master;
    /// Every request so far, oldest first.
    std::vector<Request> requests;

private:
    struct Rule {
        std::string endpoint;
        Fault fault = Fault::None;
        std::optional<engine::HttpResponse> answer;
    };

    Rule RuleFor(std::string_view url) const;
    engine::HttpResponse Serve(const engine::HttpRequest& request);
    std::string Call(std::string_view endpoint, const engine::FormFields& fields);

    const engine::Clock& clock_;
    /// Made for the first request, since most tests send none.
    std::unique_ptr<localserver::Core> core_;
    std::vector<Rule> rules_;
};

} // namespace support
