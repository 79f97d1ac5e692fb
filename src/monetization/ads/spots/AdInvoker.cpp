#include "monetization/ads/spots/AdInvoker.h"

#include "monetization/ads/config/AdManager.h"

using Kitebase::Ad::AdManager;

void AdInvoker::Initialize() {
    adClient = ForceGetAdClient();
    isInitialized_ = true;
}

Ref<AdClientBase> AdInvoker::ForceGetAdClient() const {
    const int network = AdManager::ForceGetAdType(static_cast<int>(adSpot));
    if (network < 0 || network >= std::ssize(adClients()) || !adClients()[network]) {
        return {};
    }
    return adClients().front().get();
}

bool AdInvoker::CheckDispAd(int spot) const {
    return AdManager::GetAdType(spot) >= 0 && !adClients().empty() && adClients().front();
}

void AdInvoker::OnAdLoaded(std::string_view clientName) {
    if (isTimeOut) {
        Log::Error("{0}.OnAdLoaded : TimeOut : Client = {1}{2}", className_, adClient ? adClient->name : "null",
                   LateLoadDetail());
    }
    Log::Info("{0} : OnAdLoaded {1}", className_, clientName);
}

void AdInvoker::OnAdFailedToLoad() {
    Log::Info("{0} : OnAdFailedToLoad", className_);
}

void AdInvoker::OnAdOpening() {
    Log::Info("{0} : OnAdOpening", className_);
}

void AdInvoker::OnAdClosed() {
    Log::Info("{0} : OnAdClosed", className_);
}

void AdInvoker::OnAdRewarded() {
    Log::Info("{0} : OnAdRewarded", className_);
}

void AdInvoker::StartShow(const ShowTask& showAd) {
    // A show that is still waiting gives way, or both would present the same ad.
    CancelShow();
    isTimeOut = false;
    showCancellationTokenSource = {};
    timeOutCancellationTokenSource = {};
    // The watch first: the show task may finish the request before it returns.
    CheckTimeOut(adClient, timeOutCancellationTokenSource.Token()).Detach();
    showAd(showCancellationTokenSource.Token()).Detach();
}

void AdInvoker::CancelShow() {
    DisposeCancellationTokenSource(showCancellationTokenSource);
    DisposeCancellationTokenSource(timeOutCancellationTokenSource);
}

Task<bool> AdInvoker::WaitForLoad(Ref<AdClientBase> client, CancellationToken token) const {
    try {
        co_await engine::WaitUntil([&client] { return client->adStatus != AdStatus::Loading; }, token);
    } catch (const std::exception&) {
        LogShowEnded("Failed 1");
        co_return false;
    }
    co_return true;
}

Task<bool> AdInvoker::WaitOneFrame(CancellationToken token) const {
    try {
        co_await engine::NextFrame(token);
    } catch (const std::exception&) {
        LogShowEnded("Failed 2");
        co_return false;
    }
    co_return true;
}

void AdInvoker::LogShowEnded(std::string_view reason) const {
    Log::Info("{0} . ShowAd : {1}", className_, reason);
}

void AdInvoker::LogProgress(std::string_view text) const {
    Log::Info("{0} : {1}", progressName_, text);
}

Task<> AdInvoker::CheckTimeOut(Ref<AdClientBase> client, CancellationToken token) {
    float timeCount = 0;
    try {
        co_await engine::NextFrame();
        while (timeCount < timeOut) {
            timeCount += Time::Delta();
            if (client->adStatus != AdStatus::Loading) {
                LogProgress(engine::Format("CheckTimeOut {0}.{1} : TimeCount = {2}", client->ClassName(),
                                           NameOf(client->adStatus), timeCount));
                co_return;
            }
            co_await engine::NextFrame(token);
        }
        LogProgress("TimeOut");
        isTimeOut = true;
        OnTimeOut();
    } catch (const std::exception& error) {
        Log::Info("{0} CheckTimeOut {1} : TimeCount = {2}", progressName_, error, timeCount);
        throw;
    }
}
