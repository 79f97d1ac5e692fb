/*
 * Plays the game frame by frame and, after each frame, turns what the log, the thrown exceptions
 * and the requests show into faults, tallies and ledger entries. Start and Stop bracket a run,
 * while the trail, tallies and frame count carry on across runs. A fault in the report makes
 * IsOver true, which turns further frames into no-ops, and Conclude then writes the figures.
 */
#include "playtest/monkey/WatchedStage.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "playtest/monkey/ThrowWatch.h"
#include "support/Screenshot.h"

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr std::size_t TrailLines = 40;

/// Such as "Main/Login", or "History/UseCoin 2" with the kind of a history record.
std::string Subject(const support::DirectHttpClient::Request& request) {
    // For a url that ends in "/Main/Login", the inner search finds the slash before "Login" and
    // the outer one the slash before "Main"; the text after that is kept.
    const std::string endpoint = request.url.substr(request.url.rfind('/', request.url.rfind('/') - 1) + 1);
    return request.body.find("type_id=") == std::string::npos ? endpoint : endpoint + " " + request.Field("type_id");
}

} // namespace

WatchedStage::WatchedStage(std::int64_t frames, bool verbose, Report& report)
    : frames_(frames), verbose_(verbose), report_(report) {}

void WatchedStage::Start() {
    NewRun();
    ledger_.Open(savedInFull_);
    Launch();
}

void WatchedStage::Stop(Exit exit) {
    if (exit == Exit::Quit) {
        run->Quit();
    }
    // Only a quit with a disk that takes writes counts as saved in full; a kill never does. The
    // next Start hands this to the ledger.
    savedInFull_ = exit == Exit::Quit && !save.diskFull && !store.refusesWrites;
    run.reset();
    // Ending the run can itself log or throw, so the log is read once more after the run is gone.
    WatchLog();
}

void WatchedStage::Note(std::string_view what) {
    trail_.push_back(fmt::format("{:>8} {}", played_, what));
    if (verbose_) {
        fmt::print(stderr, "{}\n", trail_.back());
    }
    if (trail_.size() > TrailLines) {
        trail_.pop_front();
    }
}

void WatchedStage::Conclude() {
    // In verbose mode each line was printed as it was noted, so the trail is not repeated.
    if (!report_.faults.empty() && !verbose_) {
        fmt::print(stderr, "{}\n", fmt::join(trail_, "\n"));
    }
    auto scenes = nlohmann::ordered_json::array();
    // Going through the names keeps the game's own order of scenes, where the tally's map would
    // give them alphabetically.
    for (const std::string_view name : SceneNames) {
        if (reached_["scenes"].contains(std::string(name))) {
            scenes.push_back(name);
        }
    }
    report_.figures = {{"frames", played_},
                       {"scenes", scenes},
                       {"faults", report_.faults},
                       {"troubles", troubles_},
                       {"reached", reached_}};
}

void WatchedStage::Equip() {
    GameStage::Equip();
    engine::Provide<engine::PrefsStore>(store);
}

void WatchedStage::PlayFrame() {
    if (IsOver()) {
        return;
    }
    // Comes before the frame, so that the ledger knows of a new scene before it books the requests
    // made there.
    WatchScene();
    GameStage::PlayFrame();
    ++played_;
    // The test for 0 also guards the remainder; with 3, frames 3, 6 and 9 are drawn.
    if (framesBetweenDraws > 0 && played_ % framesBetweenDraws == 0) {
        support::OffscreenRenderer().Draw();
    }
    WatchLog();
    WatchRequests();
    audio.played.clear();
    if (engine::Application::QuitRequested()) {
        Note("the game quits, and is started again");
        Stop(Exit::Quit);
        Start();
    }
}

void WatchedStage::WatchLog() {
    for (const support::LogRecorder::Line& line : log.lines) {
        if (verbose_ || line.level != Log::Level::Info) {
            Note("    log: " + line.text);
        }
    }
    log.lines.clear();
    for (std::string& fault : log.TakeFaults()) {
        Fault(std::move(fault));
    }
    for (const std::string& bug : ThrowWatch::TakeBugs()) {
        Fault("a bug's exception: " + bug);
    }
}

void WatchedStage::WatchRequests() {
    for (const support::DirectHttpClient::Request& request : http.requests) {
        Tally("requests", Subject(request));
        ledger_.Book(request);
    }
    // Emptied after every frame, so that no request is booked twice.
    http.requests.clear();
    ledger_.Reconcile(http.reachable);
}

void WatchedStage::WatchScene() {
    // The mark goes with its scene, so loading the same scene again is noted and tallied too.
    if (sceneMark_) {
        return;
    }
    sceneMark_ = Node::Create("Scene Mark");
    Note("scene " + engine::Scene::ActiveName());
    Tally("scenes", engine::Scene::ActiveName());
    ledger_.EnterScene(engine::Scene::ActiveIndex() == static_cast<int>(SceneName::Game));
}

} // namespace playtest
