/*
 * Registers a builder for each ad spot and adds the app-open ad to a scene. Both ways take their
 * ad unit from the "Ads" settings through ReadUnit. A spot is built with one AdMob client, while
 * the app-open ad is a component that gets its unit directly.
 */
#include "scenes/ads/AdAssets.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Settings.h"
#include "monetization/ads/AdMobAppOpenAd.h"
#include "monetization/ads/AdPresenter.h"
#include "monetization/ads/clients/AdMobBanner.h"
#include "monetization/ads/clients/AdMobInterstitial.h"
#include "monetization/ads/clients/AdMobReward.h"

namespace scenes {
namespace {

// For "Banner" the keys are units.Banner.test, units.Banner.android and units.Banner.ios, while
// useTest is one switch for every unit.
AdUnit ReadUnit(const std::string& name) {
    const engine::Settings settings("Ads");
    const std::string unit = "units." + name;
    return {.useTest = settings.GetBool("useTest"),
            .test = settings.GetString(unit + ".test"),
            .android = settings.GetString(unit + ".android"),
            .ios = settings.GetString(unit + ".ios")};
}

template <class Spot, class Client>
void RegisterSpot(AdSpot number, const std::string& name) {
    // The name serves as the end of the path and as the settings key, so changing it means
    // changing both. It is captured by value because the builder outlives this call.
    engine::Resources::Register<Spot>(engine::Format("{0}/{1}", AdPresenter::AdResourcePath, name), [number, name] {
        const auto client = std::make_shared<Client>();
        client->name = "AdMob " + name;
        client->adUnit = ReadUnit(name);
        client->isTest = engine::Settings("Ads").GetBool("isTest");

        auto spot = std::make_shared<Spot>();
        spot->adSpot = number;
        spot->androidClients = {client};
        return spot;
    });
}

} // namespace

void RegisterAdSpots() {
    RegisterSpot<AdBanner, AdMobBanner>(AdSpot::Banner, "Banner");
    RegisterSpot<AdReward, AdMobReward>(AdSpot::Reward, "Reward");
    RegisterSpot<AdInterstitial, AdMobInterstitial>(AdSpot::InterstitialScore, "InterstitialScore");
    RegisterSpot<AdInterstitial, AdMobInterstitial>(AdSpot::InterstitialResult, "InterstitialResult");
}

void BuildAppOpenAd(Node scene) {
    scene.AddChild("AdMobAppOpenAd").Add<AdMobAppOpenAd>(ReadUnit("AppOpen"));
}

} // namespace scenes
