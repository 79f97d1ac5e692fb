#pragma once

#include "monetization/ads/clients/AdMobClient.h"
#include "services/ads/AdNetwork.h"

/// A client whose ad is loaded ahead, shown once and then replaced.
class AdMobFullScreenClient : public AdMobClient {
public:
    /// Changes nothing but the listener while an ad is loading or loaded.
    void Load(Ref<IAdEvent> listener) override;

protected:
    /// `loadFailureText` is followed in the log by the SDK's reason.
    AdMobFullScreenClient(const Texts& texts, services::AdFormat format, std::string_view loadFailureText)
        : AdMobClient(texts), format_(format), loadFailureText_(loadFailureText) {}

    /// Where the client keeps its ad.
    virtual std::unique_ptr<services::FullScreenAd>& Ad() = 0;
    virtual void OnAdFailedToShow() = 0;

private:
    void FinishLoad(std::unique_ptr<services::FullScreenAd> ad, const std::string& error);
    void ListenToAd();

    services::AdFormat format_;
    std::string_view loadFailureText_;
};
