#pragma once

#include "monetization/ads/clients/AdMobClient.h"
#include "services/ads/AdNetwork.h"

class AdMobBanner final : public AdMobClient {
public:
    AdMobBanner();

    /// Makes a new view every time, which shows itself when it has loaded. The status is never `Loading`.
    void Load(Ref<IAdEvent> listener) override;
    void Show() override;
    void Close() override;

    void OnAdFailedToLoad() override;

    services::AdPosition adPosition = services::AdPosition::Bottom;
    std::unique_ptr<services::BannerView> bannerView;

private:
    void ListenToView();
};
