#include "monetization/analytics/AdjustManager.h"

#include "engine/assets/Settings.h"
#include "engine/core/RunLocal.h"
#include "services/analytics/Attribution.h"

using services::Attribution;

namespace {

engine::RunLocal<std::map<std::string, std::string>> eventTokens;

} // namespace

const std::map<std::string, std::string>& AdjustManager::EventTokens() {
    if (eventTokens->empty()) {
        for (const std::string name : {"app_open", "first_open", "adjust_purchase"}) {
            eventTokens->emplace(name, engine::Settings("Analytics").GetString("eventTokens." + name));
        }
    }
    return *eventTokens;
}

void AdjustManager::SendEvent(const std::string& eventName) {
    if (const auto found = EventTokens().find(eventName); found != EventTokens().end()) {
        engine::Use<Attribution>().TrackEvent({.token = found->second});
    }
}

void AdjustManager::Purchase(double price, const std::string& transactionId, const std::string& currency) {
    engine::Use<Attribution>().TrackEvent({.token = EventTokens().at("adjust_purchase"),
                                           .revenue = Attribution::Revenue{price, currency},
                                           .transactionId = transactionId});
}
