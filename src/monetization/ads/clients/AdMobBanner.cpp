/*
 * Serves a banner spot with a view that is built anew for each load. `Load` sizes the view to the
 * screen, attaches the handlers and asks for an ad; the view's events then pass through those
 * handlers to the shared client code, which sets the status and tells the spot. In test mode no
 * view is made, and the events are raised directly.
 */
#include "monetization/ads/clients/AdMobBanner.h"

#include "engine/core/Application.h"

namespace {

/// In density-independent pixels.
int AvailableWidth(const services::AdNetwork& network) {
    // An empty safe area falls back to the whole screen's width. At a device scale of 3, 1080
    // pixels give 360; a fraction is cut off.
    const float safeWidth = engine::Screen::SafeArea().Size().x;
    const float pixels = safeWidth > 0 ? safeWidth : static_cast<float>(engine::Screen::Size().x);
    return static_cast<int>(pixels / network.DeviceScale());
}

} // namespace

AdMobBanner::AdMobBanner()
    : AdMobClient({.className = "AdMobBanner",
                   .subject = "Banner view",
                   .revenueLabel = "AdMob banner",
                   .failedToLoad = "HandleFailedToReceiveAd event received "}) {}

void AdMobBanner::Load(Ref<IAdEvent> listener) {
    adEvent = listener;
    if (isTest) {
        OnAdLoaded();
        return;
    }
    bannerView = nullptr;
    auto& network = engine::Use<services::AdNetwork>();
    const int width = AvailableWidth(network);
    Log::Info("requesting width: {0}", width);
    bannerView = network.MakeBanner(adUnit.id(), network.AnchoredAdaptiveBannerSize(width), adPosition);
    // The handlers go on before the load starts, so that no answer can be missed.
    ListenToView();
    bannerView->Load();
}

void AdMobBanner::Show() {
    if (isTest) {
        OnAdOpening();
    } else if (bannerView) {
        bannerView->Show();
    }
}

void AdMobBanner::Close() {
    // Leaving `Loaded` is what lets the spot's next show load again. The view is only hidden here,
    // and the spot hears no event.
    adStatus = AdStatus::Closed;
    if (bannerView) {
        bannerView->Hide();
    }
}

void AdMobBanner::OnAdFailedToLoad() {
    // Dropped before the spot is told, so that a view made in answer to the event would not be the
    // one cleared.
    bannerView = nullptr;
    AdMobClient::OnAdFailedToLoad();
}

void AdMobBanner::ListenToView() {
    services::AdEvents& events = bannerView->events;
    Listen(events);
    events.clicked = [this] { LogClick(); };
    events.loaded = [this] {
        Log::Info("Banner view loaded an ad with response : {0}", bannerView->ResponseInfo());
        OnAdLoaded();
    };
    events.loadFailed = [this](const std::string& error) {
        Log::Error("Banner view failed to load an ad with error : {0}", error);
        OnAdFailedToLoad();
    };
}
