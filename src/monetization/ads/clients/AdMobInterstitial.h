/*
 * Holds the interstitial in a slot that the base class fills through `Ad()`, while this class
 * decides when it is shown and released.
 */
#pragma once

#include "monetization/ads/clients/AdMobFullScreenClient.h"

class AdMobInterstitial final : public AdMobFullScreenClient {
public:
    AdMobInterstitial();

    void Show() override;

    void OnAdClosed() override;
    void OnAdFailedToLoad() override;

    std::unique_ptr<services::FullScreenAd> interstitial;

private:
    std::unique_ptr<services::FullScreenAd>& Ad() override { return interstitial; }
    void OnAdFailedToShow() override;
};
