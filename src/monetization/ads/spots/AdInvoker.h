#pragma once

#include "engine/Prelude.h"
#include "monetization/ads/clients/AdClientBase.h"
#include "monetization/ads/config/AdSpot.h"

#include <memory>
#include <vector>

/// One place where the game shows ads. It turns a request into a load, a wait and a show on its client, and watches
/// the time that the load takes. A spot is an asset that lives for the run.
class AdInvoker : public IAdEvent {
public:
    using Clients = std::vector<std::shared_ptr<AdClientBase>>;

    /// Scaled seconds that a load may take.
    static constexpr float timeOut = 30;

    /// Binds the spot to its client.
    virtual void Initialize();
    bool IsInitialized() const { return isInitialized_; }

    /// The client that serves the spot; empty when the ad mix names no network that the spot has.
    Ref<AdClientBase> ForceGetAdClient() const;
    /// Draws whether an interstitial request shows an ad.
    bool CheckDispAd(int spot) const;

    // Here each of these only writes a line to the log.
    void OnAdLoaded(std::string_view clientName) override;
    void OnAdFailedToLoad() override;
    void OnAdOpening() override;
    void OnAdClosed() override;
    void OnAdRewarded() override;

    const Clients& adClients() const { return androidClients; }

    AdSpot adSpot = AdSpot::Undefined;
    /// One for each network, in the order of `AdType`.
    Clients androidClients;
    Clients iosClients;
    Ref<AdClientBase> adClient;
    /// From a time-out until the next show starts.
    bool isTimeOut = false;

protected:
    using CancellationToken = engine::CancellationToken;
    using ShowTask = std::function<Task<>(CancellationToken)>;

    /// The log knows a spot by two names: the second is for its progress.
    AdInvoker(std::string_view className, std::string_view progressName)
        : className_(className), progressName_(progressName) {}

    /// Starts the task that shows the ad, and the time-out watch beside it.
    void StartShow(const ShowTask& showAd);
    /// Cancels both.
    void CancelShow();
    /// False once the latest show has been cancelled, or has handed its ad to the client.
    bool IsShowRunning() const { return !showCancellationTokenSource.IsCancelled(); }

    // The two waits of a show task. Each gives false, and logs that, when the show was cancelled.
    Task<bool> WaitForLoad(Ref<AdClientBase> client, CancellationToken token) const;
    Task<bool> WaitOneFrame(CancellationToken token) const;

    void LogShowEnded(std::string_view reason) const;
    void LogProgress(std::string_view text) const;

    /// What the spot does about a time-out, beyond noting it.
    virtual void OnTimeOut() {}
    /// Added to the error about an ad that loaded after its time-out.
    virtual std::string LateLoadDetail() const { return {}; }

private:
    static void DisposeCancellationTokenSource(engine::CancellationSource& source) { source.Cancel(); }

    Task<> CheckTimeOut(Ref<AdClientBase> client, CancellationToken token);

    std::string_view className_;
    std::string_view progressName_;
    bool isInitialized_ = false;
    engine::CancellationSource showCancellationTokenSource;
    engine::CancellationSource timeOutCancellationTokenSource;
};
