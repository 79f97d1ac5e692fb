#pragma once

#include "engine/Prelude.h"
#include "engine/time/DateTime.h"
#include "monetization/ads/AdStatus.h"
#include "monetization/ads/clients/AdUnit.h"
#include "services/ads/Ad.h"

#include <memory>

/// May show an ad when the player comes back after a while away. It stands apart from the spots and the ad mix: its
/// chance is `Data::AppOpenAdPercentage`.
class AdMobAppOpenAd final : public engine::Component {
public:
    /// Scaled seconds that a forced show waits for its ad.
    static constexpr float LoadLimitTime = 3;
    /// This many failed loads in a row end loading for the run.
    static constexpr int LoadFailureLimitCount = 5;
    /// Hours that a loaded ad stays usable.
    static constexpr int AdExpirationTime = 4;
    /// Minutes away before a show is tried.
    static constexpr int AdPresentSpan = 10;

    explicit AdMobAppOpenAd(AdUnit adUnit) : adUnit(std::move(adUnit)) {}

    /// `closed` runs when the ad has closed, or when there is none to show. `forceShow` skips the draw, and waits a
    /// little for an ad to load. Nothing happens while an ad is on screen.
    void Show(const Action& closed, bool forceShow);
    /// Loads an ad unless one is usable.
    void Load();
    /// Drops the ad for a new one, unless that is on its way.
    void Reload();

    bool IsAdAvailable() const;
    static bool Judge();

    void OnCreate() override;
    void OnPause(bool pause) override;

    inline static RunLocal<Ref<AdMobAppOpenAd>> Instance;

    ::AdStatus AdStatus = ::AdStatus::None;

private:
    Task<> ShowWhenLoaded();
    void FinishLoad(std::unique_ptr<services::FullScreenAd> ad, const std::string& error);
    void RetryOrGiveUp();
    void Listen(services::AdEvents& events);

    AdUnit adUnit;
    std::unique_ptr<services::FullScreenAd> appOpenAd;
    engine::DateTime loadTime;
    engine::DateTime pauseTime;
    Action OnAdClosed;
    bool isLoading = false;
    bool isShowing = false;
    int loadFailureCount = 0;
};
