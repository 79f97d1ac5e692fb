#include "monetization/analytics/FirebaseManager.h"

#include "engine/core/Strings.h"

namespace {

using Sdk = services::Analytics;
using Value = decltype(Sdk::Parameter::value);

constexpr Sdk::ConfigSettings FetchSettings{.fetchTimeoutMilliseconds = 5'000,
                                            .minimumFetchIntervalMilliseconds = 43'200'000};

RunLocal<bool> isInitialized{false};
RunLocal<bool> isFetched{false};

bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

/// Whether an event of this name can be sent now. A blank one is logged.
bool CanSend(const std::string& name) {
    if (*isInitialized && IsBlank(name)) {
        Log::Error("Analytics.SendEvent：イベント名ちゃんと入れてね");
        return false;
    }
    return *isInitialized;
}

template <class Held, class Sent>
std::optional<Value> Convert(const std::any& value) {
    const Held* held = std::any_cast<Held>(&value);
    return held == nullptr ? std::nullopt : std::optional<Value>(Sent(*held));
}

/// Nothing for a type that the SDK does not take.
std::optional<Value> ToSdkValue(const std::any& value) {
    for (const auto convert :
         {Convert<int, std::int64_t>, Convert<std::int64_t, std::int64_t>, Convert<float, double>,
          Convert<double, double>, Convert<std::string, std::string>, Convert<const char*, std::string>}) {
        if (std::optional<Value> converted = convert(value)) {
            return converted;
        }
    }
    return std::nullopt;
}

} // namespace

Task<> FirebaseManager::InitializeFirebase() {
    Task<Sdk::DependencyStatus> check = engine::Use<Sdk>().CheckAndFixDependencies();
    const double deadline = Time::UnscaledNow() + StartLimitSeconds;
    co_await engine::WaitUntil([&check, deadline] { return check.IsDone() || Time::UnscaledNow() >= deadline; });
    if (!check.IsDone()) {
        throw engine::Failure("The analytics SDK did not answer.");
    }
    if (const Sdk::DependencyStatus status = check.TakeResult(); status != Sdk::DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {0}", NameOf(status));
        co_return;
    }
    Analytics::InitializeAnalytics();
    *isInitialized = true;
}

bool FirebaseManager::IsInitialized() {
    return *isInitialized;
}

void FirebaseManager::Analytics::InitializeAnalytics() {
    if (!IsInitialized()) {
        engine::Use<Sdk>().SetCollectionEnabled(true);
    }
}

void FirebaseManager::Analytics::SendEvent(const std::string& name, const std::string& parameterName,
                                           const std::any& parameterValue) {
    if (!CanSend(name)) {
        return;
    }
    if (IsBlank(parameterName)) {
        if (parameterValue.has_value()) {
            Log::Error("Analytics.SendEvent：パラメータ名ちゃんと入れてね");
        } else {
            SendEvent(name);
        }
        return;
    }
    if (const std::optional<Value> value = ToSdkValue(parameterValue)) {
        SendEvent(name, {Parameter{parameterName, *value}});
        return;
    }
    if (!parameterValue.has_value()) {
        SendEvent(name, {Parameter{parameterName, 0}});
    }
    Log::Error("Analytics.SendEvent：パラメータの値は int/long/float/double/string のどれかにしようね");
}

void FirebaseManager::Analytics::SendEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (CanSend(name)) {
        engine::Use<Sdk>().LogEvent(name, parameters);
    }
}

void FirebaseManager::Analytics::SetUserProperty(const std::string& name, const std::string& property) {
    if (IsInitialized()) {
        engine::Use<Sdk>().SetUserProperty(name, property);
    }
}

void FirebaseManager::Analytics::SetUserId(const std::string& userId) {
    if (IsInitialized()) {
        engine::Use<Sdk>().SetUserId(userId);
    }
}

void FirebaseManager::Analytics::SendEventLogin() {
    SendEvent(Sdk::EventLogin);
}

void FirebaseManager::Analytics::SendEventTutorialBegin() {
    SendEvent(Sdk::EventTutorialBegin);
}

void FirebaseManager::Analytics::SendEventTutorialComplete() {
    SendEvent(Sdk::EventTutorialComplete);
}

void FirebaseManager::Analytics::SendEventSpendVirtualCurrency(int coin, const std::string& itemName) {
    SendEvent(Sdk::EventSpendVirtualCurrency,
              {{"value", coin}, {"virtual_currency_name", "Coin"}, {"item_name", itemName}});
}

Task<> FirebaseManager::RemoteConfig::FetchRemoteConfig() {
    if (!IsInitialized()) {
        co_return;
    }
    co_await engine::Use<Sdk>().SetConfigSettings(FetchSettings);
    const bool activated = co_await engine::Use<Sdk>().FetchAndActivateConfig();
    Log::Info(activated ? "RemoteConfig.FetchRemoteConfig：フェッチ成功"
                        : "RemoteConfig.FetchRemoteConfig：フェッチ失敗 or 前回のキャッシュが残っている");
    *isFetched = true;
    engine::Invoke(std::exchange(*OnFetchComplete, nullptr));
}

std::string FirebaseManager::RemoteConfig::GetValue(const std::string& key) {
    return engine::Use<Sdk>().ConfigValue(key);
}

bool FirebaseManager::RemoteConfig::IsFetched() {
    return *isFetched;
}
