/*
 * Shows an interstitial and releases it when it closes or a load fails. In test mode `Show`
 * reports the opening and the close within the one call.
 */
#include "monetization/ads/clients/AdMobInterstitial.h"

AdMobInterstitial::AdMobInterstitial()
    : AdMobFullScreenClient({.className = "AdMobInterstitial",
                             .subject = "Interstitial ad",
                             .revenueLabel = "AdMob Interstitial",
                             .failedToLoad = "HandleFailedToReceiveAd event received"},
                            services::AdFormat::Interstitial, "interstitial ad failed to load an ad with error : ") {}

void AdMobInterstitial::Show() {
    if (isTest) {
        OnAdOpening();
        OnAdClosed();
    } else if (interstitial) {
        interstitial->Show({});
    }
}

// The slot is emptied before the spot is told: the spot may load again at once, and clearing
// afterwards could drop the new ad.
void AdMobInterstitial::OnAdClosed() {
    interstitial = nullptr;
    AdMobClient::OnAdClosed();
}

void AdMobInterstitial::OnAdFailedToLoad() {
    interstitial = nullptr;
    AdMobClient::OnAdFailedToLoad();
}

// The spot hears a failed load. `FailedLoaded` lets the next `Load` through, and that one empties
// the slot.
void AdMobInterstitial::OnAdFailedToShow() {
    Report(AdStatus::FailedLoaded, &IAdEvent::OnAdFailedToLoad);
}
