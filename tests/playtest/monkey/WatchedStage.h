#pragma once

#include "playtest/Report.h"
#include "playtest/monkey/FragileSave.h"
#include "playtest/monkey/Ledger.h"
#include "playtest/monkey/ThrowWatch.h"
#include "support/GameStage.h"

#include <deque>
#include <map>

namespace playtest {

/// The whole game for a set number of frames, over as many runs as it takes, checked after every one. Once the frames
/// are used up or a fault is found, no more are played.
class WatchedStage : public support::GameStage {
public:
    enum class Exit { Quit, Kill };

    WatchedStage(std::int64_t frames, bool verbose, Report& report);
    /// The run goes before the save that it writes to.
    ~WatchedStage() override { run.reset(); }

    std::int64_t Played() const { return played_; }
    bool IsOver() const { return played_ >= frames_ || !report_.faults.empty(); }
    void Fault(std::string what) { report_.faults.push_back(std::move(what)); }

    /// Begins a run; the one before must have been stopped.
    void Start();
    void Stop(Exit exit);

    /// Adds a line to the trail that is printed with a fault.
    void Note(std::string_view what);
    /// Counts something that the game got to, under a heading of the report.
    void Tally(const std::string& heading, const std::string& what) { ++reached_[heading][what]; }
    /// Counts a trouble that was caused, by its kind.
    void CountTrouble(const std::string& kind) { ++troubles_[kind]; }
    /// Fills in the report's figures, and prints the trail if there is a fault.
    void Conclude();

    /// 0 for no drawing.
    int framesBetweenDraws = 0;
    /// What the game writes to, over the save that outlives runs.
    FragileSave store{save};

protected:
    void Equip() override;
    void PlayFrame() override;

private:
    void WatchLog();
    void WatchRequests();
    void WatchScene();

    const std::int64_t frames_;
    const bool verbose_;
    Report& report_;
    Ledger ledger_{report_};
    std::int64_t played_ = 0;
    /// The last run ended with everything saved.
    bool savedInFull_ = false;
    /// An empty object of the present scene, whose going tells of a load.
    Node sceneMark_;
    std::deque<std::string> trail_;
    std::map<std::string, std::map<std::string, int>> reached_;
    std::map<std::string, int> troubles_;
    const ThrowWatch::LogWatch logWatch_;
};

} // namespace playtest
