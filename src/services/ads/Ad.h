#pragma once

// The ads that a network hands out. Whoever holds one owns it: dropping it releases it and ends its events, and that
// may be done from within one of them.

#include "engine/core/Action.h"

#include <cstdint>
#include <string>

namespace services {

/// What an impression earned.
struct AdValue {
    /// Millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
};

struct AdEvents {
    using ErrorAction = std::function<void(const std::string& error)>;

    /// These two are a banner's. A full-screen ad exists only once it has loaded.
    engine::Action loaded;
    ErrorAction loadFailed;

    std::function<void(const AdValue&)> paid;
    engine::Action impressionRecorded;
    engine::Action clicked;

    /// Of full-screen content, which a banner may open too.
    engine::Action opened;
    engine::Action closed;
    ErrorAction openFailed;
};

class Ad {
public:
    virtual ~Ad() = default;

    /// What the network says about the ad that it served, for the log. It may be empty.
    virtual std::string ResponseInfo() const = 0;

    AdEvents events;
};

class BannerView : public Ad {
public:
    /// The view shows itself when it has loaded.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class FullScreenAd : public Ad {
public:
    /// Ends in `closed` or in `openFailed`; an ad can be shown once. A rewarded ad that is watched to its end runs
    /// `rewarded` before it closes.
    virtual void Show(engine::Action rewarded) = 0;
};

} // namespace services
