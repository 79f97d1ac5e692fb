/*
 * Lets a random player loose on the game under a stage that watches for faults, and can first
 * plant a fault to show that the watching works. `Sabotages` ties each fault's name to the
 * function that plants it, and `PlayOnce` calls that function from the home screen before the
 * random play. Two runs of one seed can be compared by their figures.
 */
#include "playtest/commands/MonkeyRun.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/data/Data.h"
#include "foundation/sound/SoundManager.h"
#include "match/control/GameControllerBase.h"
#include "playtest/monkey/Monkey.h"
#include "support/Screenshot.h"

#include <map>

namespace playtest {
namespace {

using Velloran::Api::Shared::History::GetCoinType;
using Velloran::Api::Shared::History::UseCoinType;

// `at(1)` on an empty vector throws `std::out_of_range`, a programming error that is caught here
// and shows only in the log.
void SwallowBug() {
    try {
        static_cast<void>(std::vector<int>().at(1));
    } catch (const std::exception& error) {
        Log::Error("{0}", error);
    }
}

/// Not a bug's kind as it is thrown, but no sound program expects anything other than a `Failure`.
void LogCaughtError() {
    try {
        throw std::runtime_error("planted");
    } catch (const std::exception& error) {
        Log::Warning("{0}", error);
    }
}

// The image takes the hits on a canvas of the greatest order, so that touches do not reach the
// controls beneath.
void CoverScreen() {
    const Node canvas = Node::Create("Cover");
    canvas.Add<ui::Canvas>(std::numeric_limits<int>::max());
    canvas.Add<ui::Image>()->takesHits = true;
}

// Sets the flag again on each frame, so that a controller that clears it, or one that comes later,
// is still held back.
class ServeBlocker final : public engine::Component {
public:
    void OnFrame() override {
        for (GameControllerBase* controller : engine::Scene::Live<GameControllerBase>()) {
            controller->serveInterval = true;
        }
    }
};

// The fault is planted at home, before a match is loaded, so the node has to outlive the change of
// scene.
void BlockServes() {
    const Node blocker = Node::Create("Serve Blocker");
    blocker.KeepAcrossScenes();
    blocker.Add<ServeBlocker>();
}

// Lambdas without captures convert to plain function pointers. The map keeps the names sorted, and
// its `at` throws for an unknown one.
const std::map<std::string, void (*)()> Sabotages{
    {"exception", [] { Log::Guarded([] { throw std::runtime_error("planted"); }); }},
    {"swallowed-exception", SwallowBug},
    {"logged-exception", LogCaughtError},
    // The game has no way to do this, so the fault writes the save itself.
    {"free-coins", [] { engine::Prefs::SetInt(Data::CoinCountSave, Data::CoinCount() + 1); }},
    {"overdraft", [] { Data::UseCoin(Data::CoinCount() + 1, UseCoinType::Gacha); }},
    {"unpaid-purchase", [] { Data::GetCoin(500, GetCoinType::Purchase); }},
    {"free-booster", [] { Data::AddBooster(BoosterType::Serve, 1); }},
    {"lost-booster", [] { Data::AddBooster(BoosterType::Serve, -2); }},
    {"booster-debt", [] { Data::SetBoosterCoin(-1); }},
    {"dead-end", CoverScreen},
    {"stalled-match", BlockServes},
    {"stopped-time", [] { Time::SetScale(0); }},
    {"lost-sound", Kitebase::Sound::SoundManager::MuteForAd},
};

Report PlayOnce(const MonkeyOptions& options) {
    // The stage is given this report to work with, so it is declared first and outlives the stage.
    Report report;
    WatchedStage stage(options.frames, options.verbose, report);
    stage.framesBetweenDraws = options.drawEvery;
    Monkey monkey(stage, options.seed);
    if (!options.sabotage.empty()) {
        // Starts from a known place, gives the fault a frame to take effect, and comes home again
        // before the random play.
        monkey.GoHome();
        Sabotages.at(options.sabotage)();
        stage.Frames();
        monkey.GoHome();
    }
    while (!stage.IsOver()) {
        monkey.Act();
    }
    stage.Conclude();
    if (!options.screenshot.empty()) {
        support::Screenshot(options.screenshot);
    }
    return report;
}

} // namespace

std::vector<std::string> SabotageNames() {
    std::vector<std::string> names;
    names.reserve(Sabotages.size());
    for (const auto& [name, plant] : Sabotages) {
        names.push_back(name);
    }
    return names;
}

Report PlayMonkey(const MonkeyOptions& options) {
    Report report = PlayOnce(options);
    if (options.twice) {
        report.Require(PlayOnce(options).figures == report.figures, "the same seed gave another game");
    }
    return report;
}

} // namespace playtest
