// The benchmark's yardstick for launch time and memory: a process that opens a window like the game's, draws the floor,
// and does nothing else.

#include "engine/render/GlWindow.h"
#include "playtest/bench/Floor.h"
#include "playtest/bench/Gauges.h"

#include <cstdio>
#include <exception>

int main() try {
    const engine::GlWindow window({.offscreen = true});
    const playtest::Floor floor;
    floor.Draw();
    window.Present();
    engine::GlWindow::Finish();
    const double readyAt = playtest::NowMilliseconds();
    std::printf("{\"ready_at\": %f, \"rss_mb\": %f}\n", readyAt, playtest::PeakResidentMegabytes());
} catch (const std::exception& error) {
    static_cast<void>(std::fprintf(stderr, "%s\n", error.what()));
    return 1;
}
