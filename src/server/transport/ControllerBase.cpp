/*
 * Builds the addresses of the API groups, keeps the list of checked requests that are running, and
 * judges their replies. A checked request first enters its key in the list, then awaits the
 * transfer, then passes its reply to `Accept`; the key leaves the list when the request ends, by
 * success or by exception.
 */
#include "server/transport/ControllerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/dialog/LoadingManager.h"
#include "foundation/platform/AppQuitWatcher.h"
#include "foundation/time/TimeManager.h"
#include "server/transport/Platform.h"

#include <algorithm>

namespace Kitebase::Network {
namespace {

using engine::Failure;
using engine::Format;

constexpr float LoadingTimeoutSeconds = 30;

// Keeps the values in full, since requests that differ just in the account must get different
// keys. A present id of 3 adds ", present_id:3".
std::string GuardText(const FormFields& formFields) {
    std::string text;
    for (const auto& [name, value] : formFields) {
        text += ", " + name + ":" + value.text.value_or("");
    }
    return text;
}

// Serializes the record for the key alone; the body is serialized again when the request is
// prepared.
std::string GuardText(const SendMpo& sendMpo) {
    std::string text;
    for (const char byte : sendMpo.serialize()) {
        text += Format(",{0}", static_cast<unsigned char>(byte));
    }
    return text;
}

} // namespace

engine::RunLocal<std::vector<std::string>> ControllerBase::connectionList;

ControllerBase::Connection::Connection(const std::string& address, const Payload& payload)
    : key_(address + std::visit([](const auto& content) { return GuardText(content); }, payload)) {
    // A throw here leaves the object unbuilt, so its destructor does not run and the entry of the
    // request already running stays in the list.
    if (std::ranges::count(*connectionList, key_) > 0) {
        throw Failure("同じ通信が走ってます");
    }
    connectionList->push_back(key_);
}

ControllerBase::Connection::~Connection() {
    std::erase(*connectionList, key_);
}

// With "HistoryController" the stored address ends in "/Android/History", and `Address` then
// appends "/UseCoin". The base address must have no trailing slash, or the result would hold two
// in a row.
ControllerBase::ControllerBase(std::string_view url, std::string_view className)
    : url(Format("{0}/{1}/{2}", url, NameOf(Platform::Android), engine::ReplaceAll(className, "Controller", ""))) {}

engine::Task<> ControllerBase::PostAsync(std::string_view functionName, Payload payload, int timeout) const {
    return WebRequest::PostAsync(Address(functionName), std::move(payload), timeout);
}

void ControllerBase::Accept(const Api::Shared::Base::MpoBase* reply, const ErrorAction& errorAction) {
    if (reply == nullptr || !reply->baseParam) {
        Report(errorAction, NetworkErrorType::ConnectionError);
        throw Failure(reply == nullptr ? "サーバー: データがNullです" : "サーバー: baseParamがNullです");
    }
    // The clock is touched only after both checks, so a rejected reply cannot move it. A default
    // DateTime counts as not sent and leaves the clock alone.
    const Api::Shared::Base::BaseParamMpo& header = *reply->baseParam;
    if (!header.error.empty()) {
        Report(errorAction, NetworkErrorType::DataConsistencyError);
        throw Failure("サーバー: " + header.error);
    }
    if (header.server_datetime != engine::DateTime()) {
        Utility::TimeManager::InitializeServerDateTime(header.server_datetime);
    }
}

// While the app is quitting the callback is skipped, but the Failure still reaches the caller.
void ControllerBase::Report(const ErrorAction& errorAction, NetworkErrorType type) {
    if (errorAction && !AppQuitWatcher::IsAppQuit()) {
        engine::Log::Guarded([&] { errorAction(type); });
    }
}

void ControllerBase::OpenLoading() {
    Utility::LoadingManager::Open(LoadingTimeoutSeconds);
}

void ControllerBase::CloseLoading() {
    Utility::LoadingManager::Close();
}

std::string ControllerBase::Address(std::string_view functionName) const {
    return Format("{0}/{1}", url, functionName);
}

} // namespace Kitebase::Network
