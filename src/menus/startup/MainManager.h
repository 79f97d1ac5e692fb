#pragma once

#include "engine/Prelude.h"
#include "engine/task/Cancellation.h"
#include "foundation/scene/SceneName.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kitebase::Api::Shared::Master {
struct GeneralMpo;
struct MasterMpo;
} // namespace Kitebase::Api::Shared::Master

namespace Velloran::Api::Shared::Main {
struct MainMpo;
}

/// Takes the game from scene `Main` to the title: the account, the server's tuning values, the update prompt,
/// analytics, ads and the first boosters. Only a forced update stops it; without a server it goes on with what is
/// stored. It stays for the whole run, and carries the screens' reports to the server and to web analytics.
class MainManager final : public engine::Component {
public:
    struct View {
        Node developerConsole;
    };

    explicit MainManager(View view) : view(view) {}

    /// The load hook. A game that was started in a later scene goes through start-up and comes back to that scene.
    static void InitializeApplication();

    /// Sends the player's profile without waiting. Does nothing without an account.
    static void UpdateUserData();
    /// Sends it under this name, for a caller who needs to know that it arrived.
    static Task<> SendProfile(std::string_view name);

    /// These two do nothing without a web-analytics client, which a player without an account does not have.
    static void LogScreen(std::string_view sceneName);
    static void LogPurchase(int productIndex, std::string_view productId, std::string_view itemName,
                            std::string_view sku, std::string_view price, std::string_view itemNum,
                            std::string_view transactionId, std::string_view currency);

    void OnCreate() override;
    void OnDestroy() override { destruction.Cancel(); }

    inline static RunLocal<Ref<MainManager>> Instance;
    /// Cancelled when the manager is destroyed.
    inline static RunLocal<engine::CancellationToken> MainCancellationToken;

private:
    using GeneralMpo = Kitebase::Api::Shared::Master::GeneralMpo;
    using MasterMpo = Kitebase::Api::Shared::Master::MasterMpo;
    using MainMpo = Velloran::Api::Shared::Main::MainMpo;

    Task<> StartUp();

    /// Logs in, or registers a new player. A failure is logged and gives nothing.
    static Task<std::optional<MainMpo>> UserCheck();
    static Task<> SendReferrer();
    static void SendOpenEvents();

    static void InitializeMaster(const MasterMpo& master);
    static void InitializeGeneralMst(const std::optional<std::vector<GeneralMpo>>& generalMpoes);

    static Task<> InitializeAnalytics();
    static void InitializeGoogleAnalytics(const std::string& userId);
    static void StartAds();
    static Task<> InitializeAds();
    static void ShowBanner();

    /// Gives the starting boosters to a new player, and to one who comes from a version that had none.
    static void CheckAppVer();

    /// The build index of the scene in which start-up ends.
    inline static RunLocal<int> nextSceneNumber{static_cast<int>(SceneName::Title)};

    View view;
    engine::CancellationSource destruction;
};
