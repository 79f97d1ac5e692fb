#pragma once

#include "playtest/monkey/Controls.h"
#include "playtest/monkey/Troubles.h"

namespace playtest {

/// Does at random whatever a player and a phone can do to the game. It favours the controls that it has pressed least,
/// and plays real rallies, so that it gets to everything.
class Monkey {
public:
    /// Installs and starts the game.
    Monkey(WatchedStage& stage, std::uint64_t seed);

    /// One thing, over as many frames as it takes.
    void Act();
    /// Ends all troubles and makes for the title by touches alone. It is a fault not to get there.
    void GoHome();

private:
    // With the fingers
    void TapControl();
    void TapControlTwice();
    void TapTwoControls();
    void TapAnywhere();
    void Swipe();
    void Fumble();
    void PressBack();
    void Type();
    void Wait();
    void Study();
    void PlayRallies();

    // With the device
    void Suspend();
    void LoseFocus();
    void Resize();
    void SetClock();
    void Restart();
    void Reinstall();
    void CauseTrouble() { troubles_.Cause(); }
    void EndTroubles() { troubles_.Heal(); }

    /// A point of the screen when there is no control.
    Vec2 ChooseControl(bool homeward = false);
    /// Notes the choice, and gives the place to press.
    Vec2 Choose(const Control& chosen);
    Vec2 Anywhere();
    void Launch();
    void LeaveDeadEnd();

    WatchedStage& stage_;
    Dice dice_;
    Troubles troubles_{stage_, dice_};
    /// By place and name.
    std::map<std::string, int> presses_;
};

} // namespace playtest
