#include "monetization/analytics/GoogleAnalytics.h"

#include "engine/assets/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Strings.h"
#include "services/analytics/EventFile.h"
#include "services/device/Device.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using engine::PercentEncode;

namespace {

constexpr int TimeoutSeconds = 30;
/// Milliseconds that a hit claims to have waited before it was sent.
constexpr const char* QueueTime = "2500";

struct CampaignField {
    std::string_view key;
    std::string_view field;
    std::string_view whenEmpty;
};

constexpr std::array<CampaignField, 5> CampaignFields{{
    {"utm_source", "cs", "(direct)"},
    {"utm_medium", "cm", "(none)"},
    {"utm_campaign", "cn", "(not set)"},
    {"utm_term", "ck", ""},
    {"utm_content", "cc", ""},
}};

CampaignField FieldFor(std::string_view key) {
    const auto* found = std::ranges::find(CampaignFields, key, &CampaignField::key);
    return found == CampaignFields.end() ? CampaignField{key, key, ""} : *found;
}

/// The field's value, which is appended as empty when the fields have no such name.
std::string& ValueOf(engine::FormFields& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &engine::FormFields::value_type::first);
    return found == fields.end() ? fields.emplace_back(name, "").second : found->second;
}

std::string CollectUrl() {
    const std::string host = engine::Settings("Analytics").GetString("web.host");
    return host.empty() ? "" : "https://" + host + "/collect";
}

} // namespace

std::string GoogleAnalytics::ConfiguredTrackingId() {
    return engine::Settings("Analytics").GetString("web.trackingId");
}

GoogleAnalytics::GoogleAnalytics(std::string trackingId, std::string clientId)
    : url_(CollectUrl()), trackingId_(std::move(trackingId)), clientId_(std::move(clientId)) {}

void GoogleAnalytics::LogScreen(std::string_view screenName, const Dictionary& extra) const {
    SendHit("screenview", {{"qt", QueueTime}, {"cd", PercentEncode(screenName)}}, extra);
}

void GoogleAnalytics::LogScreen(std::string_view screenName, const NameValueCollection& extra) const {
    LogScreen(screenName, ToDictionary(extra));
}

void GoogleAnalytics::LogEvent(std::string_view eventName, std::string_view description,
                               const Dictionary& extra) const {
    SendHit("event", {{"qt", QueueTime}, {"ec", PercentEncode(eventName)}, {"ea", PercentEncode(description)}}, extra);
}

void GoogleAnalytics::LogEvent(std::string_view eventName, std::string_view description,
                               const NameValueCollection& extra) const {
    LogEvent(eventName, description, ToDictionary(extra));
}

void GoogleAnalytics::LogPurchase(int productIndex, std::string_view /*productId*/, std::string_view itemName,
                                  std::string_view sku, std::string_view price, std::string_view itemNum,
                                  std::string_view transactionId, std::string_view cu, const Dictionary& extra) const {
    const std::string product = "pr" + std::to_string(productIndex);
    Dictionary fields{
        {product + "id", PercentEncode(sku)},
        {product + "nm", PercentEncode(itemName)},
        {product + "pr", PercentEncode(price)},
        {product + "qt", PercentEncode(itemNum)},
        {"ta", "Google%20Store"},
        {"ti", PercentEncode(transactionId)},
        {"tr", PercentEncode(price)},
        {"qt", QueueTime},
    };
    if (!cu.empty()) {
        fields.emplace_back("cu", cu);
    }
    SendHit("transaction", fields, extra);
}

void GoogleAnalytics::LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                                  std::string_view sku, std::string_view price, std::string_view itemNum,
                                  std::string_view transactionId, std::string_view cu,
                                  const NameValueCollection& extra) const {
    LogPurchase(productIndex, productId, itemName, sku, price, itemNum, transactionId, cu, ToDictionary(extra));
}

GoogleAnalytics::Dictionary GoogleAnalytics::AddDictionary(Dictionary post, const Dictionary& add) {
    for (const auto& [key, value] : add) {
        const CampaignField target = FieldFor(key);
        ValueOf(post, target.field) = value.empty() ? std::string(target.whenEmpty) : PercentEncode(value);
    }
    return post;
}

GoogleAnalytics::Dictionary GoogleAnalytics::ToDictionary(const NameValueCollection& query) {
    Dictionary dictionary;
    for (const auto& [name, value] : query.entries) {
        std::string& values = ValueOf(dictionary, name);
        values += values.empty() ? value : "," + value;
    }
    return dictionary;
}

void GoogleAnalytics::SendHit(std::string_view type, const Dictionary& fields, const Dictionary& extra) const {
    const auto& device = engine::Use<services::Device>();
    const glm::ivec2 screen = engine::Screen::Size();
    Dictionary hit{
        {"v", "1"},
        {"ul", PercentEncode(NameOf(device.Language()))},
        {"t", std::string(type)},
        {"sr", engine::Format("{0}x{1}", screen.x, screen.y)},
        {"an", PercentEncode(device.ProductName())},
        {"tid", TrackingId()},
        {"aid", device.AppIdentifier()},
        {"cid", PercentEncode(ClientId())},
        {"av", device.AppVersion()},
    };
    hit.insert(hit.end(), fields.begin(), fields.end());
    hit = AddDictionary(std::move(hit), extra);
    if (Url().empty()) {
        WriteHit(type, hit);
    } else {
        SendRequest(Url(), std::move(hit)).Detach();
    }
}

void GoogleAnalytics::WriteHit(std::string_view type, const Dictionary& fields) {
    nlohmann::ordered_json form = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields) {
        form[name] = value;
    }
    engine::Use<services::EventFile>().Append("webAnalytics", type, {{"form", std::move(form)}});
}

engine::Task<> GoogleAnalytics::SendRequest(std::string url, Dictionary fields) {
    auto post =
        engine::Use<engine::HttpClient>().Post(engine::HttpRequest::Form(std::move(url), fields, TimeoutSeconds));
    co_await post;
}
