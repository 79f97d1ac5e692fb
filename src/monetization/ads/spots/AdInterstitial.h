#pragma once

#include "monetization/ads/spots/AdFullScreenInvoker.h"

/// A full-screen ad at a break in the game. It never keeps the player waiting: only an ad that is loaded already is
/// shown.
class AdInterstitial final : public AdFullScreenInvoker {
public:
    AdInterstitial() : AdFullScreenInvoker("AdInterstitial", "AdInterstitial") {}

    /// `finished` runs once: after the ad has closed, or at once when there is none to show. A request made while an ad
    /// is on screen takes the place of the one before it, whose callback then never runs.
    void Show(Action finished);
    /// With `isDebug` it waits for an ad that is still loading.
    void LoadAndShow(Ref<AdClientBase> client, Action finished, bool isDebug);
    void FinishAction() override;

    void OnAdFailedToLoad() override;
    void OnAdClosed() override;
    void OnAdRewarded() override;

private:
    Task<> ShowAd(CancellationToken token, bool isDebug);
    /// False when the client has no ad to show; the request is then finished.
    bool HasAdOrFinish();
    void OnTimeOut() override;

    Action finishAction;
};
