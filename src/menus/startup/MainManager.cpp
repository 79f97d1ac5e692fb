/*
 * Takes the game from launch to its first playable scene and keeps the server, analytics and ad
 * services that later scenes call. StartUp sets the order: account, server values, update prompt,
 * analytics, ads, version check, scene. A failed request is logged and passed on as an empty
 * result, so the game also starts without a server; a forced update is what stops the sequence.
 * The instance, the cancellation token, the next scene and the analytics client are shared by the
 * whole run.
 */
#include "menus/startup/MainManager.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/localization/Localization.h"
#include "foundation/platform/DottedVersion.h"
#include "foundation/scene/LoadCushion.h"
#include "match/control/GameControllerBase.h"
#include "menus/rating/AppRateController.h"
#include "menus/startup/UpdateInductionManager.h"
#include "monetization/ads/AdPresenter.h"
#include "monetization/ads/config/AdManager.h"
#include "monetization/ads/config/AdType.h"
#include "monetization/analytics/AdjustManager.h"
#include "monetization/analytics/ContinuousMeasurement.h"
#include "monetization/analytics/FirebaseManager.h"
#include "monetization/analytics/GoogleAnalytics.h"
#include "monetization/referrer/InstallReferrerManager.h"
#include "server/Url.h"
#include "server/api/MainController.h"
#include "server/wire/msgpack/MessagePackSerializer.h"
#include "server/wire/records/base/UpdateMpo.h"
#include "services/device/Device.h"

#include <algorithm>

namespace {

using Kitebase::Ad::AdManager;
using Kitebase::Api::Shared::Master::GeneralMpo;
using Kitebase::InstallReferrer::InstallReferrerManager;
using Velloran::Api::Shared::Main::MainMpo;

constexpr int FrameRate = 60;
constexpr std::string_view FirstVersionWithBoosters = "1.0.1";
constexpr float ReferrerLimitSeconds = 3;

// Empty until InitializeGoogleAnalytics receives a user id; until then LogScreen and LogPurchase
// do nothing.
RunLocal<std::optional<GoogleAnalytics>> googleAnalytics;

/// The ids of the general master's rows.
enum class GeneralRow { Lives = 1, Coins, ScoreArrival, AppRate, Reminders };

Task<std::optional<MainMpo>> RequestAccount(bool isRegistered) {
    const auto& device = engine::Use<services::Device>();
    const std::string_view language = NameOf(device.Language());
    MainController controller(Url::Main());
    // A login names the account by its stored id. A registration has none to send, and UserCheck
    // stores the ids that come back.
    if (isRegistered) {
        return controller.Login(Data::GenerateId(), language, device.AppVersion(), device.Model(), Data::LegalVer());
    }
    return controller.Register(language, device.AppVersion(), device.Model(), Data::LegalVer());
}

/// Storing an empty id would cost the player the account.
bool NamesAnAccount(const MainMpo& reply) {
    return reply.userMpo && !reply.userMpo->generate_id.empty() && !reply.userMpo->public_id.empty();
}

void LogMissingRows(const std::vector<GeneralMpo>& rows) {
    // Counts through the ids 1 to 5, so GeneralRow has to stay without gaps, and a row added after
    // Reminders needs this bound moved.
    for (int id = static_cast<int>(GeneralRow::Lives); id <= static_cast<int>(GeneralRow::Reminders); ++id) {
        if (std::ranges::find(rows, id, &GeneralMpo::id) == rows.end()) {
            Log::Warning("MainManager.InitializeGeneralMst : general row {0} is missing", id);
        }
    }
}

/// Waits until an optional update prompt is closed. False under a forced one.
Task<bool> PassUpdatePrompt(UpdateInductionManager::Records records) {
    // The callback holds its own share of the flag, so the flag stays valid even if the callback
    // outlives this coroutine.
    const auto showing = std::make_shared<bool>(false);
    // With no prompt to show, start-up goes on without waiting.
    if (!UpdateInductionManager::CheckInduction(records, [showing] { *showing = false; })) {
        co_return true;
    }
    if (*UpdateInductionManager::Status == UpdateInductionManager::InductionStatus::ForceShow) {
        // StartUp ends on this answer, so neither the ads nor the next scene are started under a
        // forced prompt.
        co_return false;
    }
    *showing = true;
    co_await engine::WaitUntil([&showing] { return !*showing; }, *MainManager::MainCancellationToken);
    co_return true;
}

void MeasureRetention() {
    constexpr int NextHours = 8;
    constexpr int PeriodHours = 24;
    try {
        // The event name repeats the two hour values above.
        ContinuousMeasurement(NextHours, PeriodHours, "Login_8_24").Measure();
    } catch (const std::exception& error) {
        Log::Error("継続イベントエラー：{0}", error);
    }
}

/// For a game that has never heard from the server: every spot always shows its ad.
AdManager::Rows DefaultAdMix() {
    // Each spot gets a single row at 100 percent, so there is no other publisher to share it with.
    AdManager::Rows mix{.AdInfoes = std::vector<Kitebase::Api::Shared::Master::AdInfoMpo>()};
    for (const AdSpot spot : {AdSpot::Banner, AdSpot::Reward, AdSpot::InterstitialScore, AdSpot::InterstitialResult}) {
        mix.AdInfoes->push_back(
            {.spot = static_cast<int>(spot), .publisher = static_cast<int>(AdType::AdMob), .percent = 100});
    }
    return mix;
}

// An empty version means that none has been stored yet and counts as older. "1.0.0" gives true and
// "1.0.1" false.
bool PredatesBoosters(const std::string& version) {
    if (version.empty()) {
        return true;
    }
    if (!IsDottedVersion(version)) {
        Log::Error("MainManager.CheckAppVer : the stored version \"{0}\" is not a version number", version);
        // A text that cannot be compared counts as recent, so CheckAppVer leaves the player's
        // boosters alone.
        return false;
    }
    return std::is_lt(CompareDottedVersions(version, FirstVersionWithBoosters));
}

} // namespace

void MainManager::InitializeApplication() {
    MessagePack::MessagePackSerializer::SetDefaultOptions(MessagePack::MessagePackSerializerOptions::WithRecords());
    engine::Application::SetTargetFrameRate(FrameRate);
    engine::Input::SetMultiTouch(false);
    Kitebase::Localization::Localization::Initialize(Data::Language());
    engine::Random::Seed(engine::DateTime::Now().ToParts().millisecond);

    // When the game is started directly in a scene after Main, it is sent through the ATT scene
    // first, and the original scene is remembered as the one StartUp loads at the end.
    if (const int firstScene = engine::Scene::ActiveIndex(); firstScene > static_cast<int>(SceneName::Main)) {
        engine::Scene::Load(static_cast<int>(SceneName::ATT));
        *nextSceneNumber = firstScene;
    }
}

void MainManager::OnCreate() {
    *MainCancellationToken = destruction.Token();
    view.developerConsole.SetActive(GameControllerBase::IsDebug);
    *Instance = this;
    // The node has to outlive the first scene: MainCancellationToken ends with it, and
    // InitializeAds may still be waiting on that token after StartUp has loaded the next scene.
    GetNode().KeepAcrossScenes();
    // Detached, so OnCreate does not wait for the server.
    StartUp().Detach();
}

Task<> MainManager::StartUp() {
    const std::optional<MainMpo> reply = co_await UserCheck();
    SendOpenEvents();
    // Without a reply both server steps are skipped, and the values from earlier remain in force.
    // The ad rows reach AdManager's cache here, ahead of its Initialize call in StartAds.
    if (reply && reply->masterMpo) {
        InitializeMaster(*reply->masterMpo);
    }
    if (reply && reply->baseParam) {
        const bool mayGoOn = co_await PassUpdatePrompt(reply->baseParam->updateMpoes);
        if (!mayGoOn) {
            co_return;
        }
    }
    co_await InitializeAnalytics();
    // Returns without waiting for the ad SDK, so a slow one does not hold up the scene.
    StartAds();
    engine::Application::SetTargetFrameRate(FrameRate);
    CheckAppVer();
    engine::Scene::Load(*nextSceneNumber);
    // The banner is requested here and again at the end of InitializeAds, because the ads may
    // become ready before or after this point.
    ShowBanner();
    *LoadCushion::MainEnd = true;
}

// The account

Task<std::optional<MainMpo>> MainManager::UserCheck() {
    // Read once, so that the request, the failure text and the status update below all follow the
    // same case, whatever RegisterUser changes in between.
    const bool isRegistered = Data::IsRegistered();
    const std::string_view failure = isRegistered ? "ログイン失敗" : "登録失敗";
    std::optional<MainMpo> reply;
    try {
        reply = co_await RequestAccount(isRegistered);
    } catch (const std::exception& error) {
        Log::Error("{0}.{1} : {2} : {3}", "MainManager", "UserCheck", failure, error);
        co_return std::nullopt;
    }
    // Checked before anything is stored, so a reply without ids leaves the existing account data
    // untouched.
    if (!reply || !NamesAnAccount(*reply)) {
        Log::Error("MainManager.UserCheck : {0}", failure);
        co_return std::nullopt;
    }

    Data::RegisterUser(reply->userMpo->generate_id, reply->userMpo->public_id);
    if (isRegistered) {
        Data::SetAccountStatus(reply->userMpo->account_status);
    }
    // Start-up waits for this step, but its failures are logged inside it and do not cost the
    // caller the reply.
    co_await SendReferrer();
    co_return reply;
}

Task<> MainManager::SendReferrer() {
    if (Data::GenerateId().empty()) {
        Log::Error("ログイン失敗しているためリファラー未送信");
        co_return;
    }
    try {
        InstallReferrerManager manager(Url::Main());
        const auto install = co_await InstallReferrerManager::GetInstallReferrer(ReferrerLimitSeconds);
        // An empty referrer is not sent to the server.
        if (install.referrer.empty()) {
            Log::Error("referrerが空");
            co_return;
        }
        co_await manager.InsertInstallReferrer(Data::GenerateId(), install.referrer, install.clickTime,
                                               install.installBeginTime);
        Log::Info("referrer送信成功");
    } catch (const std::exception& error) {
        Log::Error("{0} error: {1}", "InstallReferrerManager", error);
    }
}

void MainManager::UpdateUserData() {
    // Without an id there is no account on the server to update.
    if (!Data::GenerateId().empty()) {
        SendProfile(Data::UserName()).Detach();
    }
}

// The name is passed in, so a caller can send one that is not stored yet; the other values are
// read from Data at the time of the call.
Task<> MainManager::SendProfile(std::string_view name) {
    return MainController(Url::Main())
        .UpdateUser(Data::GenerateId(), name, Data::CoinCount(), Data::UseRacket(), Data::LoginCount(),
                    Data::TutorialPlayNumber(), Data::TutorialSkip());
}

// The server's tuning values

void MainManager::InitializeMaster(const MasterMpo& master) {
    // Applied before the ad rows are checked, so a reply without ad rows still updates the general
    // values.
    InitializeGeneralMst(master.generalMpoes);
    if (!master.adinfoMpoes) {
        Log::Error("AdManager error: Data is null");
        // Returning here leaves AdManager's cache as it was.
        return;
    }
    AdManager::SetCache(AdManager::Rows{master.adinfoMpoes});
}

void MainManager::InitializeGeneralMst(const std::optional<std::vector<GeneralMpo>>& generalMpoes) {
    if (!generalMpoes) {
        Log::Error("MainManager.InitializeGeneralMst : the general rows are missing");
        return;
    }
    LogMissingRows(*generalMpoes);
    // Rows are matched by id, so their order does not matter. An unknown id is ignored, a missing
    // row leaves its values unchanged, and if an id appears twice the later row wins.
    for (const GeneralMpo& row : *generalMpoes) {
        switch (static_cast<GeneralRow>(row.id)) {
        case GeneralRow::Lives:
            ServerSave::SetLifeMax(row.int1);
            ServerSave::SetLifeRecoveryTime(row.int2);
            ServerSave::SetLifePurchasePrice(row.int3);
            break;
        case GeneralRow::Coins:
            ServerSave::SetGachaPrice(row.int1);
            ServerSave::SetCoinEmergencePercent(row.int2);
            break;
        case GeneralRow::ScoreArrival:
            ServerSave::SetScoreArrivalInterval(row.int1);
            break;
        case GeneralRow::AppRate:
            // These values last for the run only. If the row is missing, the thresholds stay at -1
            // and the rating prompt stays off.
            AppRateController::Init(row.int1, row.int2, row.string1);
            break;
        case GeneralRow::Reminders:
            ServerSave::SetNoticeDay(row.int1);
            break;
        }
    }
}

// Attribution and analytics

void MainManager::SendOpenEvents() {
    AdjustManager::SendEvent("app_open");
    // The first launch sends both events, later ones only app_open.
    if (Data::BootCount() == 1) {
        AdjustManager::SendEvent("first_open");
    }
}

Task<> MainManager::InitializeAnalytics() {
    // A Firebase failure is logged here, so the two steps below still run.
    try {
        co_await FirebaseManager::InitializeFirebase();
    } catch (const std::exception& error) {
        Log::Error("{0} error: {1}", "FirebaseManager", error);
    }
    MeasureRetention();
    InitializeGoogleAnalytics(Data::PublicId());
}

void MainManager::InitializeGoogleAnalytics(const std::string& userId) {
    // The public id is empty if no registration has succeeded, and then no client is created. A
    // second call with an id replaces the client.
    if (!userId.empty()) {
        googleAnalytics->emplace(GoogleAnalytics::ConfiguredTrackingId(), userId);
    }
}

void MainManager::LogScreen(std::string_view sceneName) {
    // The star unwraps the RunLocal, not the optional, so the test asks whether a client exists.
    if (const auto& client = *googleAnalytics) {
        client->LogScreen(sceneName);
    }
}

void MainManager::LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                              std::string_view sku, std::string_view price, std::string_view itemNum,
                              std::string_view transactionId, std::string_view currency) {
    if (const auto& client = *googleAnalytics) {
        client->LogPurchase(productIndex, productId, itemName, sku, price, itemNum, transactionId, currency);
    }
}

// Ads

void MainManager::StartAds() {
    AdManager::Initialize(DefaultAdMix());
    // Started before InitializeAds, which takes any status other than Initializing as the end of
    // this step.
    AdPresenter::InitializeSDK().Detach();
    InitializeAds().Detach();
}

Task<> MainManager::InitializeAds() {
    // A failed SDK start ends the wait as well as a successful one.
    const auto hasEnded = [] { return *AdPresenter::InitStatus != AdPresenter::InitializeStatus::Initializing; };
    co_await engine::WaitUntil(hasEnded, *MainCancellationToken);
    AdPresenter::InitializeAds();
    ShowBanner();
}

void MainManager::ShowBanner() {
    // There may be no banner yet, in which case the call does nothing.
    if (const auto banner = *AdPresenter::Banner) {
        banner->Show();
    }
}

// The installed version

void MainManager::CheckAppVer() {
    // The stored version still belongs to the previous launch at this point. It has to be compared
    // before SetAppVer overwrites it, or an update from before the boosters would go unnoticed.
    if (PredatesBoosters(Data::AppVer())) {
        Data::SetDefaultBooster();
    }
    Data::SetAppVer(engine::Use<services::Device>().AppVersion());
}
