/*
 * Loads a full-screen ad into the slot that the derived class exposes through `Ad()`. The answer
 * to `Load` arrives in `FinishLoad`, which either reports a failure or stores the ad, reports it
 * and attaches its handlers. The `Loading` status keeps a second request from starting meanwhile.
 */
#include "monetization/ads/clients/AdMobFullScreenClient.h"

void AdMobFullScreenClient::Load(Ref<IAdEvent> listener) {
    // Set before the check below, so that a new listener also hears the end of a load already
    // under way.
    adEvent = listener;
    if (IsLoadingOrLoaded()) {
        return;
    }
    adStatus = AdStatus::Loading;
    if (isTest) {
        OnAdLoaded();
        return;
    }
    Ad() = nullptr;
    try {
        engine::Use<services::AdNetwork>().Load(format_, adUnit.id(), Bind(this, &AdMobFullScreenClient::FinishLoad));
    } catch (...) {
        // No answer will come, and a client that is loading ignores every later request.
        adStatus = AdStatus::FailedLoaded;
        throw;
    }
}

void AdMobFullScreenClient::FinishLoad(std::unique_ptr<services::FullScreenAd> ad, const std::string& error) {
    // An ad that comes with an error text counts as failed too, and is dropped.
    if (!ad || !error.empty()) {
        Log::Error("{0}{1}", loadFailureText_, error);
        OnAdFailedToLoad();
        return;
    }
    Log::Info("{0} loaded with response : {1}", Subject(), ad->ResponseInfo());
    Ad() = std::move(ad);
    OnAdLoaded();
    ListenToAd();
}

// Needs the ad in its slot, as the handlers are attached to the ad itself.
void AdMobFullScreenClient::ListenToAd() {
    services::AdEvents& events = Ad()->events;
    Listen(events);
    events.openFailed = [this](const std::string& reason) {
        Log::Error("{0} failed to open full screen content with error : {1}", Subject(), reason);
        OnAdFailedToShow();
    };
    if (format_ == services::AdFormat::Interstitial) {
        events.clicked = [this] { LogClick(); };
    }
}
