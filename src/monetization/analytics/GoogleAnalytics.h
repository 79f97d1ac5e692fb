#pragma once

#include "engine/net/HttpClient.h"

/// Sends hits of the Measurement Protocol, version 1, to the web-analytics host of the settings. A hit is posted and
/// forgotten: one that fails is lost. Where no host is set, each hit is written to the event file instead, as the form
/// that it would post.
class GoogleAnalytics {
public:
    /// Names and values in order, each name once.
    using Dictionary = engine::FormFields;

    /// The same, as read from a query string, where a name may repeat.
    struct NameValueCollection {
        explicit NameValueCollection(engine::FormFields entries) : entries(std::move(entries)) {}

        engine::FormFields entries;
    };

    /// The tracking id of the settings.
    static std::string ConfiguredTrackingId();

    GoogleAnalytics(std::string trackingId, std::string clientId);

    /// Empty when no host is set.
    const std::string& Url() const { return url_; }
    const std::string& TrackingId() const { return trackingId_; }
    const std::string& ClientId() const { return clientId_; }

    void LogScreen(std::string_view screenName, const Dictionary& extra = {}) const;
    void LogScreen(std::string_view screenName, const NameValueCollection& extra) const;

    void LogEvent(std::string_view eventName, std::string_view description, const Dictionary& extra = {}) const;
    void LogEvent(std::string_view eventName, std::string_view description, const NameValueCollection& extra) const;

    /// The service knows the product by its `sku`; `productId` is not sent. `cu` is the currency, and may be empty.
    void LogPurchase(int productIndex, std::string_view productId, std::string_view itemName, std::string_view sku,
                     std::string_view price, std::string_view itemNum, std::string_view transactionId,
                     std::string_view cu, const Dictionary& extra = {}) const;
    void LogPurchase(int productIndex, std::string_view productId, std::string_view itemName, std::string_view sku,
                     std::string_view price, std::string_view itemNum, std::string_view transactionId,
                     std::string_view cu, const NameValueCollection& extra) const;

    /// Writes extra parameters into a hit, the "utm_" ones under the protocol's names. A field that the hit has already
    /// is replaced where it stands.
    static Dictionary AddDictionary(Dictionary post, const Dictionary& add);
    /// The values of a repeated name are joined by commas.
    static Dictionary ToDictionary(const NameValueCollection& query);

private:
    void SendHit(std::string_view type, const Dictionary& fields, const Dictionary& extra) const;
    static engine::Task<> SendRequest(std::string url, Dictionary fields);
    static void WriteHit(std::string_view type, const Dictionary& fields);

    std::string url_;
    std::string trackingId_;
    std::string clientId_;
};
