#pragma once

#include "engine/Prelude.h"
#include "monetization/ads/AdStatus.h"
#include "monetization/ads/clients/AdUnit.h"
#include "monetization/ads/clients/IAdEvent.h"

/// The adapter between one spot and one network's SDK.
class AdClientBase : public engine::Referable {
public:
    virtual ~AdClientBase() = default;

    /// Starts loading an ad. From now on `adEvent` hears the client's events, even if no load was needed.
    virtual void Load(Ref<IAdEvent> adEvent) = 0;
    virtual void Show() = 0;
    virtual void Close() {}

    /// For the log.
    virtual std::string_view ClassName() const = 0;

    bool IsLoadingOrLoaded() const { return adStatus == AdStatus::Loading || adStatus == AdStatus::Loaded; }

    /// The asset's name.
    std::string name;
    AdUnit adUnit;
    Ref<IAdEvent> adEvent;
    AdStatus adStatus = AdStatus::None;
};
