/*
 * Shows a rewarded ad and reports the reward to the spot as an event apart from the close. The
 * reward callback is handed over with the show, while opening and closing arrive through the
 * handlers of the shared client. In test mode the reward follows the close, so the spot has to
 * accept that order.
 */
#include "monetization/ads/clients/AdMobReward.h"

AdMobReward::AdMobReward()
    : AdMobFullScreenClient({.className = "AdMobReward",
                             .subject = "Rewarded ad",
                             .revenueLabel = "AdMob Reward",
                             .loaded = "HandleRewardBasedVideoLoaded event received",
                             .opened = "HandleRewardBasedVideoOpened event received",
                             .closed = "HandleRewardBasedVideoClosed event received",
                             .failedToLoad = "HandleRewardBasedVideoFailedToLoad event received"},
                            services::AdFormat::Rewarded, "Rewarded ad failed to load an ad with error : ") {}

void AdMobReward::Show() {
    if (isTest) {
        OnAdOpening();
        OnAdClosed();
        OnUserEarnedReward();
    } else if (rewardedAd) {
        rewardedAd->Show(Bind(this, &AdMobReward::OnUserEarnedReward));
    }
}

// Told to the spot as a failed load; the ad stays in its slot until the next `Load` replaces it.
void AdMobReward::OnAdFailedToShow() {
    Log::Info("HandleRewardedAdFailedToShow event received ");
    Report(AdStatus::FailedLoaded, &IAdEvent::OnAdFailedToLoad);
}

// During `Show` the status becomes `Closed`. If the close has already led to a new load, `Loading`
// stays, and the spot still hears of the reward.
void AdMobReward::OnUserEarnedReward() {
    Log::Info("HandleRewardBasedVideoRewarded event received");
    // A reward that comes after the close must leave the next ad's load alone.
    Report(adStatus == AdStatus::Show ? AdStatus::Closed : adStatus, &IAdEvent::OnAdRewarded);
}
