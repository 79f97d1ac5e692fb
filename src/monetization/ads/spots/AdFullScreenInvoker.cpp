/*
 * Keeps a full-screen spot supplied with an ad and times each request. A show task starts with
 * `RequestAd`, and a cancelled one ends through `FinishCancelledShow`.
 */
#include "monetization/ads/spots/AdFullScreenInvoker.h"

#include "engine/net/HttpClient.h"

void AdFullScreenInvoker::Initialize() {
    // Binding comes first, because `Load` does nothing without a client.
    AdInvoker::Initialize();
    Load();
}

void AdFullScreenInvoker::Load() {
    if (IsNetworkReachable() && adClient && !adClient->IsLoadingOrLoaded()) {
        adClient->Load(this);
    }
}

bool AdFullScreenInvoker::IsNetworkReachable() {
    return engine::Use<engine::HttpClient>().IsNetworkReachable();
}

void AdFullScreenInvoker::Notify(Action callback) {
    Log::Guarded([&callback] { engine::Invoke(std::move(callback)); });
}

// The spot must have a client by now; unlike `Load`, this checks neither for one nor for the
// network.
void AdFullScreenInvoker::RequestAd() {
    loadStartdateTime = engine::DateTime::Now();
    isShowRequest = true;
    // A load that throws must not end the show task, or nobody would tell the caller.
    Log::Guarded([this] { adClient->Load(this); });
}

void AdFullScreenInvoker::FinishCancelledShow() {
    // `FinishAction` stops the spot's tasks, so calling it while a newer show runs would end that
    // show.
    if (!IsShowRunning()) {
        FinishAction();
    }
}

double AdFullScreenInvoker::SecondsSinceRequest() const {
    return engine::DateTime::Now().SecondsSince(loadStartdateTime);
}

std::string AdFullScreenInvoker::LateLoadDetail() const {
    return engine::Format(" : Time = {0}", SecondsSinceRequest());
}
