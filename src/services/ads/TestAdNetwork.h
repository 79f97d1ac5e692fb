#pragma once

#include "services/StandInMode.h"
#include "services/ads/AdNetwork.h"

#include <string_view>

namespace services {

/// The desktop's ad network: marked test ads, drawn in the window. Their looks are `Blueprint` resources.
class TestAdNetwork final : public AdNetwork {
public:
    /// A canvas whose only child is the banner's strip.
    static constexpr std::string_view BannerPath = "TestAd/Banner";
    /// A canvas with a `TestAdScreen`.
    static std::string_view PathOf(AdFormat format);

    /// The spots load again as soon as a load has failed, so a failure takes its time.
    static constexpr double FailureDelaySeconds = 2;

    void Initialize(StartAction finished) override;

    float DeviceScale() const override;
    AdSize AnchoredAdaptiveBannerSize(int width) const override;
    std::unique_ptr<BannerView> MakeBanner(const std::string& unitId, AdSize size, AdPosition position) override;

    void Load(AdFormat format, const std::string& unitId, LoadAction finished) override;

    /// A start that fails reports its adapter as not ready.
    StandInMode startMode = StandInMode::Answer;
    StandInMode loadMode = StandInMode::Answer;
    bool failsToShow = false;
    /// How long a successful load takes.
    double loadSeconds = 0;
    AdValue impressionValue{.currencyCode = "USD"};

    /// The loads asked for so far, banners included.
    int loadCount = 0;

private:
    class Banner;
    class FullScreen;

    /// Answers a load as `loadMode` says; the error is empty on success.
    void AnswerLoad(AdEvents::ErrorAction answer);
    void RecordImpression(const AdEvents& events) const;
};

} // namespace services
