#include "monetization/ads/spots/AdBanner.h"

void AdBanner::Show() {
    if (adClient && !adClient->IsLoadingOrLoaded()) {
        StartShow([this](CancellationToken token) { return ShowAd(adClient, std::move(token)); });
    }
}

void AdBanner::Hide() {
    if (adClient) {
        adClient->Close();
    }
}

Task<> AdBanner::ShowAd(Ref<AdClientBase> client, CancellationToken token) {
    // The view shows itself when it has loaded, so all that is left is to end the watch.
    client->Load(this);
    const bool loadEnded = co_await WaitForLoad(client, token);
    if (!loadEnded) {
        co_return;
    }
    const bool stillWanted = co_await WaitOneFrame(token);
    if (!stillWanted) {
        co_return;
    }
    if (client->adStatus == AdStatus::Loaded) {
        CancelShow();
    } else {
        LogShowEnded("adStatus != AdStatus.Loaded 2");
    }
}
