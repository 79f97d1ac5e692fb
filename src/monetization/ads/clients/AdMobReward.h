/*
 * Holds the rewarded ad in a slot that the base class fills through `Ad()`, and reports the reward
 * separately.
 */
#pragma once

#include "monetization/ads/clients/AdMobFullScreenClient.h"

class AdMobReward final : public AdMobFullScreenClient {
public:
    AdMobReward();

    void Show() override;

    void OnAdFailedToShow() override;
    void OnUserEarnedReward();

    std::unique_ptr<services::FullScreenAd> rewardedAd;

private:
    std::unique_ptr<services::FullScreenAd>& Ad() override { return rewardedAd; }
};
