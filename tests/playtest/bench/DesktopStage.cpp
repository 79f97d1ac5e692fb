/*
 * Runs the desktop game on a real clock and measures each frame. Await, Click and the inherited
 * waits all advance through PlayFrame, which steps the game, draws, presents and then reports the
 * cost to onFrame. Log lines pass through this stage on their way to the former sink.
 */
#include "playtest/bench/DesktopStage.h"

#include "playtest/bench/AllocationCounter.h"
#include "playtest/bench/Gauges.h"
#include "support/GameStage.h"

namespace playtest {

DesktopStage::DesktopStage() : game_({.dataFolder = dataFolder_.Path()}) {
    // SetSink returns the sink it replaces, and the new one forwards each line to it.
    logFile_ = Log::SetSink([this](Log::Level level, std::string_view text) {
        logFile_(level, text);
        if (level == Log::Level::Fault) {
            faults.emplace_back(text);
        }
    });
    support::GameStage::BecomeRegular();
    game_.Launch();
}

DesktopStage::~DesktopStage() {
    // The installed sink refers to this object, so it has to go before the members do.
    Log::SetSink(std::move(logFile_));
}

void DesktopStage::Await(SceneName scene) {
    // The server answers in real time, in which any number of frames may pass.
    constexpr double LimitSeconds = 120;
    if (!Until([scene] { return support::GameStage::IsOpen(scene); }, LimitSeconds)) {
        throw std::runtime_error(engine::Format("scene {0} did not come", NameOf(scene)));
    }
}

void DesktopStage::Click(std::string_view name) {
    if (!Until([name] { return static_cast<bool>(FindVisible(name)); })) {
        throw std::runtime_error(engine::Format("no button {0} came up", name));
    }
    Seconds(0.4);
    Tap(FindVisible(name));
}

void DesktopStage::Show() {
    game_.GetWindow().Present();
    engine::GlWindow::Finish();
}

void DesktopStage::PlayFrame() {
    Cost cost;
    {
        const AllocationCounter allocations;
        const double start = NowMilliseconds();
        game_.GetRun().Frame(FrameSeconds);
        cost.logicMilliseconds = NowMilliseconds() - start;
        game_.GetRenderer().Draw();
        Show();
        cost.milliseconds = NowMilliseconds() - start;
        cost.allocations = allocations.Count();
    }
    // The counter is gone by now, so what onFrame allocates is not charged to the frame.
    cost.drawCalls = game_.GetRenderer().DrawCalls();
    if (onFrame) {
        onFrame(cost);
    }
}

} // namespace playtest
