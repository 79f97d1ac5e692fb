#pragma once

#include "monetization/ads/spots/AdBanner.h"
#include "monetization/ads/spots/AdInterstitial.h"
#include "monetization/ads/spots/AdReward.h"

/// Starts the ads SDK, and holds the four spots for any screen to reach.
class AdPresenter {
public:
    enum class InitializeStatus { None, Initializing, Success, Failure };

    /// The resource folder of the spots.
    static constexpr std::string_view AdResourcePath = "Ad";

    /// Loads the spots and starts the SDK, once in a run. It need not be awaited: `InitStatus` tells how it ended.
    static Task<> InitializeSDK();
    /// Binds the spots, if the SDK has started. Until then a spot answers every request as if it had no ad.
    static void InitializeAds();

    inline static RunLocal<InitializeStatus> InitStatus{InitializeStatus::None};

    // Empty until `InitializeSDK` has loaded them.
    inline static RunLocal<Ref<AdBanner>> Banner;
    inline static RunLocal<Ref<AdReward>> Reward;
    inline static RunLocal<Ref<AdInterstitial>> InterstitialScore;
    inline static RunLocal<Ref<AdInterstitial>> InterstitialResult;
};
