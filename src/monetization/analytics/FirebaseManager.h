#pragma once

#include "engine/Prelude.h"
#include "services/analytics/Analytics.h"

#include <any>

/// The analytics SDK. Until it has started, events and fetches do nothing.
class FirebaseManager {
public:
    /// Unscaled seconds that the SDK may take over its dependencies, since start-up waits for it.
    static constexpr int StartLimitSeconds = 5;

    /// Dependencies that are unavailable are logged, and leave the SDK off for the run. It fails when their check
    /// fails, or gives no answer in time.
    static Task<> InitializeFirebase();
    static bool IsInitialized();

    class Analytics {
    public:
        using Parameter = services::Analytics::Parameter;

        static void InitializeAnalytics();

        /// An event with at most one parameter, whose value is an integer of 32 or 64 bits, a float, a double or a
        /// text.
        static void SendEvent(const std::string& name, const std::string& parameterName,
                              const std::any& parameterValue);
        static void SendEvent(const std::string& name, const std::vector<Parameter>& parameters = {});

        static void SetUserProperty(const std::string& name, const std::string& property);
        static void SetUserId(const std::string& userId);

        static void SendEventLogin();
        static void SendEventTutorialBegin();
        static void SendEventTutorialComplete();
        static void SendEventSpendVirtualCurrency(int coin, const std::string& itemName);
    };

    class RemoteConfig {
    public:
        static Task<> FetchRemoteConfig();
        static std::string GetValue(const std::string& key);
        static bool IsFetched();

        /// Runs once, after the next fetch.
        inline static RunLocal<Action> OnFetchComplete;
    };
};
