#pragma once

#include "engine/time/DateTime.h"
#include "monetization/ads/spots/AdInvoker.h"

/// A spot that keeps an ad loaded ahead, and tells its caller when a request is over.
class AdFullScreenInvoker : public AdInvoker {
public:
    /// Binds the spot, and loads its first ad.
    void Initialize() override;
    /// Loads ahead, if there is a network and no ad is loading or loaded.
    void Load();

    /// Ends the request: stops its tasks and tells the caller.
    virtual void FinishAction() = 0;

    /// A request is waiting for this spot's ad, so a failed load is the caller's business.
    bool isShowRequest = false;

protected:
    using AdInvoker::AdInvoker;

    static bool IsNetworkReachable();
    /// Runs a caller's callback. What it throws is logged, so that the spot can go on to load its next ad.
    static void Notify(Action callback);

    /// The first step of a show task.
    void RequestAd();
    /// For a show task that was cancelled: ends its request, unless a newer show has taken the spot over.
    void FinishCancelledShow();
    double SecondsSinceRequest() const;

private:
    std::string LateLoadDetail() const override;

    engine::DateTime loadStartdateTime = engine::DateTime::Now();
};
