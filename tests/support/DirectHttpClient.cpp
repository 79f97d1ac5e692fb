/*
 * Answers posts in memory, with faults and canned replies that a test can set by endpoint. A post
 * is logged, matched to a rule and delayed; then it fails, takes the rule's answer or goes to the
 * local server. The calls that set a scene use that same server but pass by the rules, the delay
 * and the log. The server is kept once made, so accounts outlast a change of rules.
 */
#include "support/DirectHttpClient.h"

#include "engine/core/Format.h"
#include "localserver/Core.h"
#include "localserver/Form.h"

#include <algorithm>

namespace support {
namespace {

using engine::Failure;
using engine::HttpResponse;

constexpr int Ok = 200;
constexpr int FirstErrorStatus = 400;

} // namespace

std::string DirectHttpClient::Request::Field(std::string_view name) const {
    return localserver::Form(body).Text(name, localserver::Form::MaxBodyBytes);
}

DirectHttpClient::DirectHttpClient(const engine::Clock& clock)
    : master(localserver::Master::Shipped()), clock_(clock) {}

DirectHttpClient::~DirectHttpClient() = default;

engine::Task<HttpResponse> DirectHttpClient::Post(engine::HttpRequest request) {
    // Logged before anything can fail, so refused and timed-out requests count as well.
    requests.push_back({request});
    // The rule is a copy fixed before the wait: healing meanwhile does not spare this request.
    // Reachability, in contrast, is read after the wait.
    const Rule rule = RuleFor(request.url);
    // A tie times out: with a latency and a limit of 5 seconds each, the request fails after 5 and
    // the server never sees it.
    const bool timesOut = rule.fault == Fault::Hang || latencySeconds >= request.timeoutSeconds;
    co_await engine::WaitUnscaled(timesOut ? request.timeoutSeconds : latencySeconds);

    if (timesOut) {
        throw Failure("The request timed out.");
    }
    if (rule.fault == Fault::Refuse || !reachable) {
        throw Failure("The connection was refused.");
    }
    const HttpResponse response = rule.answer ? *rule.answer : Serve(request);
    // Tested only after serving, so the server's state has already changed when the caller sees
    // the failure.
    if (rule.fault == Fault::LoseReply) {
        throw Failure("The connection was reset.");
    }
    if (response.status >= FirstErrorStatus) {
        throw Failure(engine::Format("The server answered with status {0}.", response.status));
    }
    co_return response;
}

void DirectHttpClient::Fail(Fault fault, std::string endpoint) {
    if (fault == Fault::Rubbish) {
        // MessagePack never uses the byte 0xC1, so decoding fails at once. The status is still
        // 200, which lets the reply pass as a success until then.
        AnswerBytes("\xc1<html>Please sign in to this network.</html>", std::move(endpoint));
    } else {
        rules_.push_back({.endpoint = std::move(endpoint), .fault = fault});
    }
}

void DirectHttpClient::Answer(HttpResponse response, std::string endpoint) {
    rules_.push_back({.endpoint = std::move(endpoint), .answer = std::move(response)});
}

void DirectHttpClient::AnswerBytes(std::string bytes, std::string endpoint) {
    Answer({.status = Ok, .body = std::move(bytes)}, std::move(endpoint));
}

void DirectHttpClient::Heal() {
    rules_.clear();
    reachable = true;
}

int DirectHttpClient::Count(std::string_view endpoint) const {
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const Request& request) { return request.url.ends_with(endpoint); }));
}

const DirectHttpClient::Request& DirectHttpClient::Last(std::string_view endpoint) const {
    const auto found = std::find_if(requests.rbegin(), requests.rend(),
                                    [&](const Request& request) { return request.url.ends_with(endpoint); });
    if (found == requests.rend()) {
        throw std::logic_error(engine::Format("nothing was sent to {0}", endpoint));
    }
    // The reference points into the vector, so a later post may invalidate it.
    return *found;
}

localserver::UserMpo DirectHttpClient::CreateAccount(const std::string& name) {
    // Registering comes first because its reply holds the id that the update must send.
    const std::string reply =
        Call("Main/Register", {{"language", "English"}, {"app_ver", "1.0.0"}, {"model", "Test"}, {"legal_ver", "0"}});
    const auto options = MessagePack::MessagePackSerializerOptions::WithRecords();
    auto user =
        MessagePack::MessagePackSerializer::Deserialize<localserver::MainMpo>(reply, options).value().userMpo.value();
    engine::FormFields profile{{"generate_id", user.generate_id}, {"name", name}};
    for (const char* number : {"coin", "racket", "login_count", "tutorial", "tutorial_skip"}) {
        profile.emplace_back(number, "0");
    }
    Call("Main/UpdateUser", profile);
    // The record was decoded before the update, so the new name is put in by hand.
    user.name = name;
    return user;
}

void DirectHttpClient::AddScore(const std::string& generateId, std::int64_t score) {
    engine::FormFields game{{"generate_id", generateId}, {"score", std::to_string(score)}, {"app_ver", "1.0.0"}};
    for (const char* number :
         {"player_racket", "result", "continue_count", "booster_1", "booster_2", "booster_3", "time", "play_count"}) {
        game.emplace_back(number, "0");
    }
    Call("History/FinishGame", game);
}

DirectHttpClient::Rule DirectHttpClient::RuleFor(std::string_view url) const {
    // Searched from the newest. Every address ends with the empty name, so a later rule for all
    // hides an earlier one for a single endpoint.
    const auto found =
        std::find_if(rules_.rbegin(), rules_.rend(), [&](const Rule& rule) { return url.ends_with(rule.endpoint); });
    return found != rules_.rend() ? *found : Rule();
}

HttpResponse DirectHttpClient::Serve(const engine::HttpRequest& request) {
    if (!request.url.starts_with(BaseUrl)) {
        throw Failure("The host is unknown.");
    }
    if (!core_) {
        // The fixed seed keeps the ids the same from run to run.
        core_ = std::make_unique<localserver::Core>(localserver::Core::Options{.idSeed = 1}, master, clock_);
    }
    localserver::Core::Reply reply = core_->Handle(request.url.substr(BaseUrl.size()), request.body);
    return {.status = static_cast<int>(reply.status), .body = std::move(reply.body)};
}

std::string DirectHttpClient::Call(std::string_view endpoint, const engine::FormFields& fields) {
    // The time-out of 0 has no effect, since only posting reads it.
    const HttpResponse response =
        Serve(engine::HttpRequest::Form(engine::Format("{0}/Android/{1}", BaseUrl, endpoint), fields, 0));
    if (response.status != Ok) {
        throw std::logic_error(response.body);
    }
    return response.body;
}

} // namespace support
