#include "playtest/commands/Bench.h"

#include "app/FrameLoop.h"
#include "foundation/scene/SceneChange.h"
#include "playtest/bench/DesktopStage.h"
#include "playtest/bench/Frames.h"
#include "playtest/bench/FreshProcess.h"
#include "playtest/bench/Gauges.h"
#include "support/GameStage.h"

#include <fmt/core.h>

#include <cstdlib>
#include <map>

namespace playtest {
namespace {

// Each figure is the median of so many fresh processes.
constexpr int Launches = 5;
constexpr int Tours = 3;

constexpr double LongestLaunchMilliseconds = 30'000;

/// Starts as the game's own `main` does, in real time, and tells when the title was on the screen and took touches.
Report LaunchToTitle(const std::string& dataFolder) {
    const double limit = NowMilliseconds() + LongestLaunchMilliseconds;
    app::DesktopGame game({.dataFolder = dataFolder});
    game.Launch();
    app::FrameLoop loop(game.GetRun(), game.GetWindow(), game.GetRenderer());
    do {
        loop.Turn();
    } while (!support::GameStage::IsOpen(SceneName::Title) && NowMilliseconds() < limit);
    engine::GlWindow::Finish();

    Report report{{{"ready_at", NowMilliseconds()}}};
    report.Require(support::GameStage::IsOpen(SceneName::Title), "the title did not come");
    game.GetRun().Quit();
    return report;
}

/// For each scene's first load, the slowest frame from the request until its fade has gone. That is nearly always the
/// one that builds the scene and draws it for the first time.
Report TourScenes() {
    DesktopStage stage;
    Report report;
    for (const SceneName scene :
         {SceneName::Title, SceneName::Game, SceneName::RacketSelect, SceneName::PlayData, SceneName::Training}) {
        Samples frames;
        stage.onFrame = [&frames](const DesktopStage::Cost& cost) { frames.Add(cost.milliseconds); };
        if (scene != SceneName::Title) {
            SceneChange::FadeCanvasGroup(scene);
        }
        stage.Await(scene);
        report.figures[NameOf(scene)] = frames.Most();
    }
    report.faults = stage.faults;
    return report;
}

/// A player's very first launch makes the save and the account, and a later one reads them: the slower kind counts.
nlohmann::ordered_json MeasureLaunches() {
    Samples floor;
    Samples floorMemory;
    Samples first;
    Samples later;
    const auto time = [](Samples& samples, std::vector<std::string> words) {
        const double start = NowMilliseconds();
        nlohmann::json answer = AskFreshProcess(std::move(words));
        samples.Add(answer.at("ready_at").get<double>() - start);
        return answer;
    };
    for (int i = 0; i < Launches; ++i) {
        floorMemory.Add(time(floor, {"quillspar-bare-window"}).at("rss_mb"));
        const support::TemporaryFolder folder;
        for (Samples* samples : {&first, &later}) {
            time(*samples, {"quillspar-playtest", "bench", "--only", "launch", "--data-dir", folder.Path()});
        }
    }
    return {{"floor_rss_mb", floorMemory.Median()},
            {"floor_launch_ms", floor.Median()},
            {"launch_ms", std::max(first.Median(), later.Median())}};
}

nlohmann::ordered_json MeasureSceneLoads() {
    std::map<std::string, Samples> loads;
    for (int i = 0; i < Tours; ++i) {
        const nlohmann::json tour = AskFreshProcess({"quillspar-playtest", "bench", "--only", "scenes"});
        for (const auto& [scene, milliseconds] : tour.items()) {
            loads[scene].Add(milliseconds);
        }
    }
    const auto slowest = std::ranges::max_element(loads, {}, [](const auto& load) { return load.second.Median(); });
    return {{"scene_load_ms", slowest->second.Median()}, {"slowest_scene", slowest->first}};
}

/// To four significant digits, so that a small figure does not pass for zero.
void Round(nlohmann::ordered_json& figures) {
    for (auto& figure : figures) {
        if (figure.is_number_float()) {
            figure = std::stod(fmt::format("{:.4g}", figure.get<double>()));
        }
    }
}

} // namespace

Report Bench(const BenchOptions& options) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (options.only == "launch") {
        const support::TemporaryFolder newcomer;
        return LaunchToTitle(options.dataFolder.empty() ? newcomer.Path() : options.dataFolder);
    }
    if (options.only == "scenes") {
        return TourScenes();
    }
    Report report = MeasureFrames(options.seed, options.seconds);
    if (options.only.empty()) {
        report.figures.update(MeasureLaunches());
        report.figures.update(MeasureSceneLoads());
    }
    Round(report.figures);
    return report;
}

} // namespace playtest
