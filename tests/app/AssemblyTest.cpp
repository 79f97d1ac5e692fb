/*
 * Starts a new run in each scene in turn, plays two seconds and expects no logged faults, so a
 * missing part shows wherever play begins.
 */
#include "scenes/Program.h"
#include "support/GameStage.h"

namespace app {
namespace {

using AssembledGame = support::GameTest;

TEST_F(AssembledGame, HasAllThatItUsesWhicheverSceneItStartsIn) {
    for (int scene = 0; scene < std::ssize(scenes::Program().scenes); ++scene) {
        NewRun();
        Launch(scene);
        Seconds(2);
        EXPECT_EQ(log.TakeFaults(), std::vector<std::string>()) << "from scene " << scene;
    }
}

} // namespace
} // namespace app
