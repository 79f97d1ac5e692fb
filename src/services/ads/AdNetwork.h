#pragma once

#include "services/ads/Ad.h"

#include <memory>
#include <vector>

namespace services {

enum class AdPosition { Top, Bottom };

/// The full-screen formats. All of them are portrait.
enum class AdFormat { Interstitial, Rewarded, AppOpen };

/// In density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
};

/// The ads SDK. A run is provided with one. Answers and events come on the main thread, on a later frame than the call
/// that caused them. The start and a load may throw `engine::Failure`, or never answer.
class AdNetwork {
public:
    using StartAction = std::function<void(const std::vector<AdapterStatus>&)>;
    /// Gets the ad, or none and the reason.
    using LoadAction = std::function<void(std::unique_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(StartAction finished) = 0;

    /// Screen pixels per density-independent pixel.
    virtual float DeviceScale() const = 0;
    virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
    virtual std::unique_ptr<BannerView> MakeBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;

    virtual void Load(AdFormat format, const std::string& unitId, LoadAction finished) = 0;
};

} // namespace services
