#include "monetization/ads/spots/AdInterstitial.h"

void AdInterstitial::Show(Action finished) {
    if (!IsInitialized()) {
        Notify(std::move(finished));
        return;
    }
    finishAction = finished;
    if (!adClient || !adClient->IsLoadingOrLoaded()) {
        adClient = ForceGetAdClient();
    }
    if (adClient && adClient->adStatus == AdStatus::Show) {
        return;
    }
    if (adClient && CheckDispAd(static_cast<int>(adSpot))) {
        LoadAndShow(adClient, std::move(finished), false);
    } else {
        FinishAction();
    }
}

void AdInterstitial::LoadAndShow(Ref<AdClientBase> client, Action finished, bool isDebug) {
    if (!IsNetworkReachable()) {
        // Left stored, it would run again with the next failed load.
        finishAction = nullptr;
        Notify(std::move(finished));
        return;
    }
    finishAction = std::move(finished);
    adClient = client;
    StartShow([this, isDebug](CancellationToken token) { return ShowAd(std::move(token), isDebug); });
}

void AdInterstitial::FinishAction() {
    LogProgress("FinishAction");
    CancelShow();
    Notify(std::exchange(finishAction, nullptr));
}

void AdInterstitial::OnAdFailedToLoad() {
    AdInvoker::OnAdFailedToLoad();
    if (std::exchange(isShowRequest, false)) {
        FinishAction();
    }
    Load();
}

void AdInterstitial::OnAdClosed() {
    AdInvoker::OnAdClosed();
    isShowRequest = false;
    FinishAction();
    Load();
}

void AdInterstitial::OnAdRewarded() {
    AdInvoker::OnAdRewarded();
    FinishAction();
}

Task<> AdInterstitial::ShowAd(CancellationToken token, bool isDebug) {
    // A load that starts here serves the next request.
    RequestAd();
    if (!isDebug && !HasAdOrFinish()) {
        co_return;
    }
    const bool loadEnded = co_await WaitForLoad(adClient, token);
    if (!loadEnded) {
        FinishCancelledShow();
        co_return;
    }
    if (!HasAdOrFinish()) {
        co_return;
    }
    const bool stillWanted = co_await WaitOneFrame(token);
    if (!stillWanted) {
        FinishCancelledShow();
        co_return;
    }
    if (HasAdOrFinish()) {
        CancelShow();
        LogProgress(engine::Format("Show , Time = {0}", SecondsSinceRequest()));
        adClient->Show();
    }
}

bool AdInterstitial::HasAdOrFinish() {
    if (adClient && adClient->adStatus == AdStatus::Loaded) {
        return true;
    }
    FinishAction();
    return false;
}

void AdInterstitial::OnTimeOut() {
    isShowRequest = false;
    FinishAction();
}
