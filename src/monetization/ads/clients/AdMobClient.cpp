/*
 * Turns the SDK's events into a log line, a status and a call to the spot. `Listen` attaches the
 * handlers common to all ads, and a derived client adds its own for loading, clicks or a failed
 * opening. The status is written before the spot is called, so the spot sees the new state while
 * it handles the event. Payments take a path of their own, to the attribution service, and leave
 * the status alone.
 */
#include "monetization/ads/clients/AdMobClient.h"

#include "services/analytics/Attribution.h"

void AdMobClient::OnAdLoaded() {
    Log::Info(texts_.loaded);
    adStatus = AdStatus::Loaded;
    // There is no listener until the first `Load` has set one.
    if (adEvent) {
        adEvent->OnAdLoaded(ClassName());
    }
}

void AdMobClient::OnAdOpening() {
    Log::Info(texts_.opened);
    Report(AdStatus::Show, &IAdEvent::OnAdOpening);
}

void AdMobClient::OnAdClosed() {
    Log::Info(texts_.closed);
    Report(AdStatus::Closed, &IAdEvent::OnAdClosed);
}

void AdMobClient::OnAdFailedToLoad() {
    Log::Info(texts_.failedToLoad);
    Report(AdStatus::FailedLoaded, &IAdEvent::OnAdFailedToLoad);
}

void AdMobClient::Listen(services::AdEvents& events) {
    // The client owns the ad, so these never outlive it.
    events.paid = [this](const services::AdValue& value) {
        Log::Info("{0} paid {1} {2}.", Subject(), value.micros, value.currencyCode);
        _OnPaidEvent(value);
    };
    events.impressionRecorded = [this] { Log::Info("{0} recorded an impression.", Subject()); };
    events.opened = [this] {
        Log::Info("{0} full screen content opened.", Subject());
        OnAdOpening();
    };
    events.closed = [this] {
        Log::Info("{0} full screen content closed.", Subject());
        OnAdClosed();
    };
}

void AdMobClient::LogClick() const {
    Log::Info("{0} was clicked.", Subject());
}

// Nothing may write the status after the call: the spot can start a new load from within the
// event, and a late write would overwrite that load's status.
void AdMobClient::Report(AdStatus status, void (IAdEvent::*event)()) {
    adStatus = status;
    if (adEvent) {
        (*adEvent.*event)();
    }
}

void AdMobClient::_OnPaidEvent(const services::AdValue& value) const {
    constexpr float MicrosPerUnit = 1'000'000;
    // The SDK counts in millionths of the currency unit: 2,500,000 micros are sent as 2.5.
    const float revenue = static_cast<float>(value.micros) / MicrosPerUnit;
    engine::Use<services::Attribution>().TrackAdRevenue("admob_sdk", {revenue, value.currencyCode});
    Log::Info("Adjust trackAdRevenue({0}) : Value{1}, CurrencyCode {2}", texts_.revenueLabel, revenue,
              value.currencyCode);
}
