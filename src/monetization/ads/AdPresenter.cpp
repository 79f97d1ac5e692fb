/*
 * Loads the four spots, starts the ads SDK under a time limit, and later binds the spots.
 * `InitStatus` carries the outcome from the first stage to the second: it becomes `Initializing`
 * before any work, ends as `Success` or `Failure`, and lets `InitializeAds` go on only after
 * `Success`. A standard exception in either stage ends in the log and does not reach the caller.
 */
#include "monetization/ads/AdPresenter.h"

#include "engine/assets/Resources.h"
#include "services/ads/AdNetwork.h"

namespace {

constexpr int StartLimitSeconds = 5;

template <class Spot>
void LoadSpot(RunLocal<Ref<Spot>>& spot, std::string_view name) {
    *spot = engine::Resources::Find<Spot>(engine::Format("{0}{1}", AdPresenter::AdResourcePath, name)).get();
}

/// False when the SDK did not answer in time.
Task<bool> StartSdk() {
    // Shared, because the answer may come after the wait has been given up.
    const auto ready = std::make_shared<bool>(false);
    engine::Use<services::AdNetwork>().Initialize([ready](const std::vector<services::AdapterStatus>& adapters) {
        for (const services::AdapterStatus& adapter : adapters) {
            Log::Info(adapter.ready ? "Adapter: {0} is initialized." : "Adapter: {0} not ready.", adapter.name);
        }
        *ready = true;
    });

    // By the game's own time, as the player may set the device's clock meanwhile.
    const double deadline = Time::UnscaledNow() + StartLimitSeconds;
    // An answer given inside `Initialize` costs no frame. After each frame the limit is checked
    // before the answer, so an answer that first shows in the frame where the limit is reached
    // counts as late.
    while (!*ready) {
        co_await engine::NextFrame();
        if (deadline <= Time::UnscaledNow()) {
            Log::Error("AdMobの初期化が{0}秒以内に終わりませんでした。", StartLimitSeconds);
            co_return false;
        }
    }
    co_return true;
}

} // namespace

Task<> AdPresenter::InitializeSDK() {
    // A later call returns here whatever the first one came to, so a failed start is not tried
    // again.
    if (*InitStatus != InitializeStatus::None) {
        co_return;
    }
    *InitStatus = InitializeStatus::Initializing;
    // Stays false when a load or the start throws, so that the status still leaves `Initializing`.
    bool started = false;
    try {
        LoadSpot(Banner, "/Banner");
        LoadSpot(Reward, "/Reward");
        LoadSpot(InterstitialScore, "/InterstitialScore");
        LoadSpot(InterstitialResult, "/InterstitialResult");
        started = co_await StartSdk();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    *InitStatus = started ? InitializeStatus::Success : InitializeStatus::Failure;
}

void AdPresenter::InitializeAds() {
    if (*InitStatus != InitializeStatus::Success) {
        Log::Error("SDK初期化がされてないか失敗してるので広告を表示できません。");
        return;
    }
    // The spots share one `try`: when one throws, those after it are not bound.
    try {
        (*Banner)->Initialize();
        (*Reward)->Initialize();
        (*InterstitialScore)->Initialize();
        (*InterstitialResult)->Initialize();
    } catch (const std::exception& error) {
        Log::Error("{0}.{1} error: {2}", "AdPresenter", "InitializeAds", error);
    }
}
