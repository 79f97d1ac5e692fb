#pragma once

#include "engine/core/Ref.h"

#include <string_view>

/// What a client tells the spot that it serves.
class IAdEvent : public engine::Referable {
public:
    virtual ~IAdEvent() = default;

    virtual void OnAdLoaded(std::string_view clientName) = 0;
    /// Also when a loaded ad could not be shown.
    virtual void OnAdFailedToLoad() = 0;
    virtual void OnAdOpening() = 0;
    virtual void OnAdClosed() = 0;
    virtual void OnAdRewarded() = 0;
};
