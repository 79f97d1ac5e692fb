#pragma once

#include "monetization/ads/spots/AdInvoker.h"

/// The strip at the foot of every scene.
class AdBanner final : public AdInvoker {
public:
    AdBanner() : AdInvoker("AdBanner", "AdBanner") {}

    /// Loads a new banner, unless one is up already or the spot has no client.
    void Show();
    void Hide();

private:
    Task<> ShowAd(Ref<AdClientBase> client, CancellationToken token);
};
