#pragma once

#include "app/DesktopGame.h"
#include "foundation/scene/SceneName.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"

namespace playtest {

/// The desktop program itself, with its renderer, save file, mixer, log and server, launched for a regular player. Its
/// frames follow each other without a pause, and each one is drawn and measured.
class DesktopStage : public support::Stage {
public:
    struct Cost {
        /// Input, physics, rules and layout.
        double logicMilliseconds = 0;
        /// With drawing, presenting and the wait for GL to finish.
        double milliseconds = 0;
        int allocations = 0;
        int drawCalls = 0;
    };

    DesktopStage();
    ~DesktopStage() override;

    /// Plays until the scene is the active one and no fade covers it.
    void Await(SceneName scene);
    /// Waits for the button to show and to settle, and taps it.
    void Click(std::string_view name);
    /// Presents what has been drawn, and waits until GL is done with it.
    void Show();

    /// Told of every frame.
    std::function<void(const Cost&)> onFrame;
    /// The unexpected exceptions that the game has logged.
    std::vector<std::string> faults;

protected:
    void PlayFrame() override;

private:
    support::TemporaryFolder dataFolder_;
    app::DesktopGame game_;
    engine::Log::Sink logFile_;
};

} // namespace playtest
