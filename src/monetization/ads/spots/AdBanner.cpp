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
    if (!co_await WaitForLoad(client, token)) {
        co_return;
    }
    if (!co_await WaitOneFrame(token)) {
        co_return;
    }
    if (client->adStatus == AdStatus::Loaded) {
        CancelShow();
    } else {
        LogShowEnded("adStatus != AdStatus.Loaded 2");
    }
}
