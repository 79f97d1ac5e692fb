#include "monetization/ads/spots/AdReward.h"

#include "foundation/dialog/LoadingManager.h"

using Kitebase::Utility::LoadingManager;

namespace {

Action AfterClosingOverlay(Action action) {
    return [action = std::move(action)] {
        LoadingManager::Close();
        engine::Invoke(action);
    };
}

} // namespace

void AdReward::Show(Action closed, Action rewarded, Action failed) {
    if (!IsInitialized()) {
        Notify(std::move(closed));
        return;
    }
    if (!IsEditor) {
        LoadingManager::Open(timeOut);
    }
    Show(adClient, AfterClosingOverlay(std::move(closed)), AfterClosingOverlay(std::move(rewarded)),
         AfterClosingOverlay(std::move(failed)));
}

void AdReward::Show(Ref<AdClientBase> client, Action closed, Action rewarded, Action failed) {
    if (IsNetworkReachable()) {
        LogProgress("LoadAndShow");
        closeAction = closed;
        rewardAction = std::move(rewarded);
        failedAction = failed;
        if (client) {
            adClient = client;
            StartShow([this](CancellationToken token) { return ShowAd(std::move(token)); });
            return;
        }
        LogProgress("LoadAndShow : adClient == null");
    }
    Notify(std::move(closed));
    Notify(std::move(failed));
}

void AdReward::FinishAction() {
    LogProgress("FinishAction");
    CancelShow();
    Notify(closeAction);
}

void AdReward::OnAdFailedToLoad() {
    AdInvoker::OnAdFailedToLoad();
    if (std::exchange(isShowRequest, false)) {
        // Or the show task would wait for the next load, and play a video that the caller has given up on.
        CancelShow();
        // Taken, so that the cancelled task does not close the request a second time.
        Notify(std::exchange(closeAction, nullptr));
        Notify(failedAction);
    }
    Load();
}

void AdReward::OnAdClosed() {
    AdInvoker::OnAdClosed();
    isShowRequest = false;
    Notify(closeAction);
    Load();
}

void AdReward::OnAdRewarded() {
    AdInvoker::OnAdRewarded();
    Notify(rewardAction);
}

Task<> AdReward::ShowAd(CancellationToken token) {
    LogProgress("Load");
    RequestAd();
    const bool loadEnded = co_await WaitForLoad(adClient, token);
    if (!loadEnded) {
        FinishCancelledShow();
        co_return;
    }
    if (!HasAdOrFinish("adStatus != AdStatus.Loaded 1")) {
        co_return;
    }
    const bool stillWanted = co_await WaitOneFrame(token);
    if (!stillWanted) {
        FinishCancelledShow();
        co_return;
    }
    if (HasAdOrFinish("adStatus != AdStatus.Loaded 2")) {
        CancelShow();
        LogProgress(engine::Format("Show {0}, Time = {1}", adClient->ClassName(), SecondsSinceRequest()));
        adClient->Show();
    }
}

bool AdReward::HasAdOrFinish(std::string_view reason) {
    if (adClient->adStatus == AdStatus::Loaded) {
        return true;
    }
    LogShowEnded(reason);
    FinishAction();
    return false;
}

void AdReward::OnTimeOut() {
    isShowRequest = false;
    FinishAction();
    Notify(failedAction);
}
