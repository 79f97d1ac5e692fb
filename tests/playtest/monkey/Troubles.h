#pragma once

#include "playtest/monkey/Dice.h"
#include "playtest/monkey/WatchedStage.h"

#include <vector>

namespace playtest {

/// What can go wrong around the game: the server, the network, the disk and the outside services.
class Troubles {
public:
    Troubles(WatchedStage& stage, Dice& dice) : stage_(stage), dice_(dice) {}
    Troubles(const Troubles&) = delete;
    Troubles& operator=(const Troubles&) = delete;
    ~Troubles() { MendDisk(); }

    /// One more, on top of those that there are.
    void Cause();
    /// A call that was left unanswered stays so.
    void Heal();

private:
    void BreakServer();
    void BreakNetwork();
    void BreakDisk();
    void SpoilSave();
    void BreakAds();
    void BreakStore();
    void BreakMeasurement();
    void AskForUpdate();

    void MendDisk();
    services::StandInMode AnyMode();
    std::string HiddenFolder() const { return stage_.dataFolder.Path() + "-hidden"; }

    WatchedStage& stage_;
    Dice& dice_;
    bool folderIsHidden_ = false;
    /// The kinds still to come in this round, as indices.
    std::vector<std::size_t> deck_;
};

} // namespace playtest
