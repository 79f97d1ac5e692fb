/*
 * Keeps one app open ad ready and shows it on request, or when the player returns after a long
 * enough pause. Show uses the ready ad or starts a load, FinishLoad stores the result and attaches
 * the events, and closing an ad loads the next. The loading and showing flags, the load time and
 * the failure count are shared by these steps and decide whether each goes ahead.
 */
#include "monetization/ads/AdMobAppOpenAd.h"

#include "engine/core/Random.h"
#include "foundation/data/Data.h"
#include "services/ads/AdNetwork.h"

using engine::DateTime;

void AdMobAppOpenAd::Show(const Action& closed, bool forceShow) {
    if (isShowing) {
        return;
    }
    OnAdClosed = closed;
    if (IsAdAvailable() && (forceShow || Judge())) {
        appOpenAd->Show({});
        return;
    }
    Reload();
    // A forced request waits for the load until LoadLimitTime has passed. Any other request gives
    // up at once and runs its callback, so the caller is not held up while the ad loads for a
    // later call.
    if (forceShow) {
        ShowWhenLoaded().Detach();
    } else {
        engine::Invoke(closed);
    }
}

void AdMobAppOpenAd::Load() {
    if (IsAdAvailable() || isLoading || loadFailureCount >= LoadFailureLimitCount) {
        return;
    }
    isLoading = true;
    AdStatus = ::AdStatus::Loading;
    engine::Use<services::AdNetwork>().Load(services::AdFormat::AppOpen, adUnit.id(),
                                            Bind(this, &AdMobAppOpenAd::FinishLoad));
}

void AdMobAppOpenAd::Reload() {
    // A load under way is left to finish. Otherwise the old ad is dropped first, because Load does
    // nothing while one is still available.
    if (AdStatus != ::AdStatus::Loading) {
        appOpenAd = nullptr;
        Load();
    }
}

bool AdMobAppOpenAd::IsAdAvailable() const {
    return appOpenAd && loadTime != DateTime() && DateTime::UtcNow() < loadTime.AddHours(AdExpirationTime);
}

bool AdMobAppOpenAd::Judge() {
    // A percentage of 30 lets the draws 0 to 29 pass, and 0 lets none pass.
    return engine::Random::Range(0, 100) < Data::AppOpenAdPercentage();
}

void AdMobAppOpenAd::OnCreate() {
    if (!*Instance) {
        *Instance = this;
        GetNode().KeepAcrossScenes();
    }
}

void AdMobAppOpenAd::OnPause(bool pause) {
    constexpr double SecondsPerMinute = 60;
    const DateTime now = DateTime::UtcNow();
    if (pause) {
        // Until this is set, a resume finds the default time and shows nothing, as when one
        // arrives at launch with no pause before it.
        pauseTime = now;
    } else if (pauseTime != DateTime() && now.SecondsSince(pauseTime) >= AdPresentSpan * SecondsPerMinute) {
        Show({}, false);
    }
}

Task<> AdMobAppOpenAd::ShowWhenLoaded() {
    const double deadline = Time::Now() + LoadLimitTime;
    co_await engine::WaitUntil([this, deadline] { return IsAdAvailable() || Time::Now() >= deadline; });
    if (IsAdAvailable()) {
        appOpenAd->Show({});
    } else {
        engine::Invoke(OnAdClosed);
        Reload();
    }
}

void AdMobAppOpenAd::FinishLoad(std::unique_ptr<services::FullScreenAd> ad, const std::string& error) {
    if (!ad || !error.empty()) {
        Log::Error("Failed to load the ad. (reason: {0})", error);
        RetryOrGiveUp();
        return;
    }
    isLoading = false;
    AdStatus = ::AdStatus::Loaded;
    appOpenAd = std::move(ad);
    // Attached anew for each ad, since Reload discards the old ad together with its handlers.
    Listen(appOpenAd->events);
    loadFailureCount = 0;
    loadTime = DateTime::UtcNow();
}

void AdMobAppOpenAd::RetryOrGiveUp() {
    if (++loadFailureCount < LoadFailureLimitCount) {
        // Cleared before the retry, because Load returns at once while it is set.
        isLoading = false;
        Load();
    } else {
        AdStatus = ::AdStatus::FailedLoaded;
    }
}

void AdMobAppOpenAd::Listen(services::AdEvents& events) {
    events.opened = [this] {
        isShowing = true;
        Log::Info("Displayed app open ad");
    };
    events.openFailed = [this](const std::string& error) {
        Log::Error("Failed to present the ad (reason: {0})", error);
        Reload();
    };
    events.closed = [this] {
        isShowing = false;
        Reload();
        // Emptied before it runs, so the callback fires once, and one that calls Show again can
        // store a new callback without losing it.
        engine::Invoke(std::exchange(OnAdClosed, nullptr));
    };
}
