#pragma once

#include "monetization/ads/clients/AdClientBase.h"
#include "services/ads/Ad.h"

/// What the three AdMob clients share. Each event is logged, sets the status and then goes on to the spot.
class AdMobClient : public AdClientBase {
public:
    std::string_view ClassName() const override { return texts_.className; }

    void OnAdLoaded();
    void OnAdOpening();
    virtual void OnAdClosed();
    virtual void OnAdFailedToLoad();

    /// Leaves the SDK alone, and answers at once as if every load succeeded and every show ran.
    bool isTest = false;

protected:
    /// How a client words its log.
    struct Texts {
        std::string_view className;
        /// Begins the lines about the SDK's ad.
        std::string_view subject;
        std::string_view revenueLabel;
        std::string_view loaded = "HandleAdLoaded event received";
        std::string_view opened = "HandleAdOpened event received";
        std::string_view closed = "HandleAdClosed event received";
        std::string_view failedToLoad;
    };

    explicit AdMobClient(const Texts& texts) : texts_(texts) {}

    std::string_view Subject() const { return texts_.subject; }

    /// Attaches the handlers that every kind of ad has.
    void Listen(services::AdEvents& events);
    void LogClick() const;
    /// Sets the status, and tells the spot.
    void Report(AdStatus status, void (IAdEvent::*event)());

private:
    void _OnPaidEvent(const services::AdValue& value) const;

    Texts texts_;
};
