/*
 * Carries out the posts of the API groups. `Send` checks the network, lets `Prepare` turn the form
 * or record into an HTTP request plus a text for logs and errors, awaits the transfer, and hands
 * the body to the reader if there is one. Problems surface as Failure, and those from the transfer
 * or the reading carry the address and the request's text.
 */
#include "server/transport/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/net/HttpClient.h"

namespace Kitebase::Network {
namespace {

using engine::Failure;
using engine::Format;

// Compares exact form field names, so a new field that must stay out of the logs has to be added
// here.
bool IsSecret(std::string_view fieldName) {
    return fieldName == "generate_id" || fieldName == "receipt";
}

Failure Wrap(std::string_view url, std::string_view kind, const Failure& cause, std::string_view requestText) {
    return Failure(Format("Url:{0}, Error:{1}{2}", url, Format("{0}: {1}", kind, cause), requestText));
}

} // namespace

struct WebRequest::Prepared {
    engine::HttpRequest request;
    /// How logs and errors show what was sent.
    std::string text;
};

engine::Task<> WebRequest::PostAsync(std::string url, Payload payload, int timeout) {
    return Send(std::move(url), std::move(payload), timeout, nullptr);
}

engine::Task<> WebRequest::PostAsync(std::string url, int timeout) {
    return PostAsync(std::move(url), FormFields(), timeout);
}

// A coroutine that takes its address and payload by value, so they live in its frame across the
// await and need nothing from the caller. A null `readReply` means that no reply is wanted.
engine::Task<> WebRequest::Send(std::string url, Payload payload, int timeout, ReplyReader readReply) {
    auto& http = engine::Use<engine::HttpClient>();
    if (!http.IsNetworkReachable()) {
        throw Failure("ネットワークに繋がっていません。");
    }
    const Prepared prepared = std::visit([&](const auto& content) { return Prepare(url, content, timeout); }, payload);

    engine::Task<engine::HttpResponse> transfer = http.Post(prepared.request);
    engine::HttpResponse response;
    try {
        response = co_await transfer;
    } catch (const Failure& failure) {
        throw Wrap(url, "Transfer failed", failure, prepared.text);
    }
    // A transfer can finish without throwing and still bring an error, so this check is needed
    // beside the catch above.
    if (!response.error.empty()) {
        throw Failure("Url:" + url + ", request.error:" + response.error + prepared.text);
    }
    if (!readReply) {
        co_return;
    }
    try {
        // The reader runs inside the log statement and returns the JSON text for it. Removing the
        // line as mere logging would leave the reply undecoded.
        engine::Log::Info("Url:" + url + prepared.text + ", Json:" + readReply(response.body));
    } catch (const Failure& failure) {
        throw Wrap(url, "Unreadable reply", failure, prepared.text);
    }
}

// Takes the form by value because it removes the null fields, which must happen before the request
// and its text are built from the rest.
WebRequest::Prepared WebRequest::Prepare(const std::string& url, FormFields formFields, int timeout) {
    std::erase_if(formFields, [](const FormField& field) { return !field.value.text; });
    engine::FormFields sent;
    for (const auto& [name, value] : formFields) {
        sent.emplace_back(name, value.text.value_or(""));
    }
    return {engine::HttpRequest::Form(url, sent, timeout), ToString(formFields)};
}

WebRequest::Prepared WebRequest::Prepare(const std::string& url, const SendMpo& sendMpo, int timeout) {
    try {
        const std::string bytes = sendMpo.serialize();
        // The JSON text is made from the very bytes that are sent, so the log shows the body and
        // not a second serialization.
        return {{url, "application/x-msgpack", bytes, timeout}, sendMpo.toJson(bytes)};
    } catch (const Failure& failure) {
        throw Failure(Format("シリアライズに失敗しました:{0}", failure));
    }
}

// A `generate_id` followed by an `app_ver` of 1.2 gives ", generate_id:, app_ver:1.2": the
// secret's name stays and its value is blank. The leading comma lets the text follow an address or
// an error directly.
std::string WebRequest::ToString(const FormFields& formFields) {
    std::string text;
    for (const auto& [name, value] : formFields) {
        text += ", " + name + ":" + (IsSecret(name) ? "" : value.text.value_or(""));
    }
    return text;
}

} // namespace Kitebase::Network
