#pragma once

#include "app/Assembly.h"
#include "foundation/scene/SceneName.h"
#include "support/DirectHttpClient.h"
#include "support/FakeDevice.h"
#include "support/Fixture.h"
#include "support/TemporaryFolder.h"

namespace support {

/// A stage with all that the game uses: its resources and its outside services. A run begins empty, so a test may
/// build just the objects that it needs, or `Launch` the whole game.
class GameStage : public Stage {
public:
    /// The run goes before the services that it was given.
    ~GameStage() override { run.reset(); }

    /// Starts the whole game in the scene with this build index, on the present run.
    void Launch(int firstScene = 0);
    /// Stores that the player is past the tutorial and the free draw and has had the day's bonus, so that the title
    /// will have no dialog up.
    static void BecomeRegular();
    /// Gives the player coins as a present, with the history record that every change of the coins posts.
    static void GiveCoins(int count);
    /// Launches the game for such a player, and plays through start-up to the scene. Values stored before are kept.
    void LaunchAsRegular(SceneName scene = SceneName::Title);
    /// The scene is the active one, and no fade covers it.
    static bool IsOpen(SceneName scene);
    /// Plays until the scene is open; false if that takes longer than the limit.
    [[nodiscard]] bool Reaches(SceneName scene, double limitSeconds = 20);

    /// Like the save, these outlive runs.
    TemporaryFolder dataFolder;
    FakeDevice device;
    DirectHttpClient http{clock};
    /// The game server's address for the runs made from now on. When it is empty, a run has none, as when the
    /// game's own server could not start.
    std::string serverUrl{DirectHttpClient::BaseUrl};
    /// Made anew for each run.
    std::optional<app::Assembly> assembly;

protected:
    void Equip() override;
};

using GameTest = Fixture<GameStage>;

} // namespace support
