#pragma once

#include "monetization/ads/spots/AdFullScreenInvoker.h"

/// A video that the player chooses to watch for a reward. A request waits for the load, under the loading overlay.
class AdReward final : public AdFullScreenInvoker {
public:
    /// Whether the game runs inside a scene editor, which wants no loading overlay. No build of it does.
    static constexpr bool IsEditor = false;

    AdReward() : AdFullScreenInvoker("AdReward", "AdVideo") {}

    /// `closed` runs when the request ends for any reason, and after a time-out it may run twice. `rewarded` runs when
    /// the reward is earned, and `failed` when no video could be shown. A spot that is not initialised only closes.
    void Show(Action closed, Action rewarded, Action failed = {});
    /// The same on this client, without the overlay.
    void Show(Ref<AdClientBase> client, Action closed, Action rewarded, Action failed);
    void FinishAction() override;

    void OnAdFailedToLoad() override;
    void OnAdClosed() override;
    void OnAdRewarded() override;

private:
    Task<> ShowAd(CancellationToken token);
    /// False when the client has no ad to show; the request is then finished, with this reason in the log.
    bool HasAdOrFinish(std::string_view reason);
    void OnTimeOut() override;

    Action closeAction;
    Action rewardAction;
    Action failedAction;
};
