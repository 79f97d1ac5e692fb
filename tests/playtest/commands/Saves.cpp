/*
 * Damages the values of a good save, a group of keys at a time, and checks that the game can still
 * be walked through from launch to match result and back. `PlaySaves` first makes the good save by
 * a purchase and one undisturbed visit. It then hands each damaged copy to `Try`, once online and
 * once offline. `Try` resets the shared `Visitor`, sends it on the same walk and gathers what was
 * thrown or logged.
 */
#include "playtest/commands/Saves.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/scene/SceneLoader.h"
#include "match/ball/BallBase.h"
#include "match/score/ScoreManager.h"
#include "playtest/StoredKeys.h"
#include "playtest/monkey/Controls.h"
#include "playtest/monkey/ThrowWatch.h"
#include "playtest/player/Player.h"
#include "support/GameStage.h"
#include "support/Screenshot.h"

#include <fmt/format.h>

#include <limits>

namespace playtest {
namespace {

using Save = engine::PrefsStore::Values;

// The name stands for the value in the report, where the value itself could be unreadable.
struct Damage {
    const char* name;
    engine::PrefsStore::Value value;
};

/// Each is of the wrong type for most keys, and an extreme for the rest.
std::vector<Damage> Damages() {
    // Numbers wider than an int, and the date, are given as texts. The broken text joins a format
    // placeholder, a byte that cannot occur in valid UTF-8, and 5,000 digits.
    return {
        {"the least integer", std::numeric_limits<int>::min()},
        {"-1", -1},
        {"0", 0},
        {"the greatest integer", std::numeric_limits<int>::max()},
        {"the least float", std::numeric_limits<float>::lowest()},
        {"the greatest float", std::numeric_limits<float>::max()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
        {"the empty text", std::string()},
        {"a long broken text", "{0}●\xff.-\t" + std::string(5'000, '9')},
        {"the least long integer", std::to_string(std::numeric_limits<std::int64_t>::min())},
        {"the greatest long integer", std::to_string(std::numeric_limits<std::int64_t>::max())},
        {"the last tick", std::to_string(engine::DateTime::MaxTicks)},
        {"the first date", std::string("0001-01-01 00:00:00")},
    };
}

/// Walks through the game by touches, past whatever dialogs come up. It throws where it gets stuck.
class Visitor : public support::GameStage {
public:
    explicit Visitor(bool draws) : draws_(draws) {}

    // The names are in walking order, since each control has to be reachable after the taps before
    // it. Any that never comes up makes `Choose` throw and ends the visit.
    void Visit() {
        NewRun();
        Launch();
        Choose({"Lives", "Buy", "Settings", "Ranking", "Presents", "Profile", "Lottery", "Draw"});
        Choose({"Rackets", "Grip", "Save", "Back", "Stats", "Back"});
        AskToQuit();
        Choose({"Play", "LifeBooster"});
        Frames(FramesBetweenLooks);
        // This tap may find nothing and its result is dropped, whereas `Choose` would throw if the
        // button did not appear.
        TapAny({"Buy"});
        Choose({"PlayMatch", "StartMatch"});
        PlayMatch();
        Choose({"ToTitle", "Play"});
        run->Quit();
    }

    /// A purchase leaves its mark in the save, and pays for the draws.
    void BuyCoins() {
        NewRun();
        Launch();
        Choose({"Coins", "Coin Pack", "Buy", "Ok"});
        run->Quit();
    }

private:
    static constexpr int FramesBetweenLooks = 20;
    static constexpr int MostLooks = 200;

    /// Taps the first of these controls that can be reached.
    bool TapAny(std::initializer_list<std::string_view> names) {
        // With drawing on, each look also renders the screen, so that damaged values pass through
        // the renderer too.
        if (draws_) {
            support::OffscreenRenderer().Draw();
        }
        const std::vector<Control> controls = ReachableControls();
        // The order of the names decides, not that of the controls: with both "Ok" and "Cancel" in
        // reach, `Dismiss` taps "Ok". At most one control is tapped in a call.
        for (const std::string_view name : names) {
            if (const auto found = std::ranges::find(controls, name, &Control::name); found != controls.end()) {
                Tap(found->position);
                return true;
            }
        }
        return false;
    }

    void Dismiss() { TapAny({"Close Ad", "Skip", "Ok", "Close", "NoThanks", "PlayOn", "GiveUp", "Cancel", "No"}); }

    void Choose(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            ChooseOne(name);
        }
    }

    void ChooseOne(std::string_view name) {
        // Gives up after 200 looks of 20 frames each, 4,000 frames in all. Looks during a scene
        // change count too, though nothing is tapped then.
        for (int look = 0; look < MostLooks; ++look) {
            Frames(FramesBetweenLooks);
            if (SceneLoader::IsActive()) {
                continue;
            }
            // The wanted control is tried before anything is dismissed; otherwise a dialog that
            // holds it could be closed first.
            if (TapAny({name})) {
                return;
            }
            Dismiss();
        }
        throw std::runtime_error(fmt::format("{} cannot be reached in scene {}", name, engine::Scene::ActiveName()));
    }

    /// The exit dialog shows stored links.
    void AskToQuit() {
        Choose({"Settings", "Close"});
        Seconds(1);
        Back();
        Choose({"No"});
    }

    /// Plays for a point, and from then on only serves.
    void PlayMatch() {
        constexpr double TryingSeconds = 30;
        constexpr double LongestSeconds = 600;

        // The seed is fixed, so that visits differ by their save and not by the player's chance.
        Player player(1, Player::Practised);
        player.Enter();
        const auto ball = engine::Scene::Find<BallBase>();
        const auto score = engine::Scene::Find<ScoreManager>();
        // Looked up once, ahead of the loop, which then waits for the node to become active.
        const Node result = engine::Scene::FindNode("Result Dialog");
        const double start = Time::UnscaledNow();
        bool triedToContinue = false;
        while (!result.IsActiveInHierarchy()) {
            const double seconds = Time::UnscaledNow() - start;
            if (seconds > LongestSeconds) {
                throw std::runtime_error("the match did not reach its result");
            }
            if (engine::Scene::HasExclusive() || !engine::Scene::Live<DialogOpenClose>().empty()) {
                player.LetGo();
                Frames(FramesBetweenLooks);
                // Continues once at most. After that tap succeeds, later offers go to `Dismiss`,
                // so lost lives can bring the match to its result.
                if (!triedToContinue && TapAny({"Continue"})) {
                    triedToContinue = true;
                } else {
                    Dismiss();
                }
            } else if (!ball->play || (score->score == 0 && seconds < TryingSeconds)) {
                player.Act();
            } else {
                player.LetGo();
            }
            Frames();
        }
    }

    const bool draws_;
    /// A value that the game catches and logs as an error may still have tripped a bug on the way.
    const ThrowWatch::LogWatch logWatch_;
};

/// What went wrong in a visit with this save, or nothing.
std::vector<std::string> Try(Visitor& visitor, const Save& save, bool online) {
    // A visit that threw did not reach its `Quit`, so its run can still be there. It is dropped
    // before the save is replaced, and the records are cleared so that old requests and log lines
    // are not blamed on this save.
    visitor.run.reset();
    visitor.save.saved = save;
    visitor.http.reachable = online;
    visitor.http.requests.clear();
    visitor.log.lines.clear();
    visitor.audio.played.clear();

    std::vector<std::string> faults;
    try {
        visitor.Visit();
    } catch (const std::exception& error) {
        // Being stuck comes first in the list, ahead of logged faults and caught bugs. The order
        // matters because `PlaySaves` reports only the first.
        faults.emplace_back(error.what());
    }
    std::ranges::move(visitor.log.TakeFaults(), std::back_inserter(faults));
    std::ranges::move(ThrowWatch::TakeBugs(), std::back_inserter(faults));
    return faults;
}

} // namespace

Report PlaySaves(const SavesOptions& options) {
    Visitor visitor(options.draw);
    // The purchase comes first, as its coins pay for draws in the visit. Neither call is guarded:
    // if the walk fails with an undamaged save, the exception ends the command.
    visitor.BuyCoins();
    visitor.Visit();
    const Save sound = visitor.save.saved;
    // So that the daily bonus is due.
    visitor.clock.SetUtcNow(visitor.clock.UtcNow().AddDays(1));

    std::vector<std::string> keys = StoredKeys();
    // Adds the keys that the visit saved but the list lacks, so that they are damaged as well.
    for (const auto& [key, value] : sound) {
        if (std::ranges::count(keys, key) == 0) {
            keys.push_back(key);
        }
    }

    Report report;
    int launches = 0;
    // Neighbours in the list bear on each other, and one could hide another's fault, so they go into different groups.
    const std::size_t groups = (keys.size() + options.together - 1) / options.together;
    for (std::size_t group = 0; group < groups; ++group) {
        for (const Damage& damage : Damages()) {
            // Starts from the good save each time, so damage does not build up from one try to the
            // next.
            Save save = sound;
            std::vector<std::string> damaged;
            for (std::size_t i = group; i < keys.size(); i += groups) {
                // `emplace_back` returns the key just added, so one step both notes it for the
                // message and overwrites its value.
                save[damaged.emplace_back(keys[i])] = damage.value;
            }
            // A login overwrites some values, and sends others.
            for (const bool online : {true, false}) {
                const std::string what =
                    fmt::format("{} in {}, {}", damage.name, fmt::join(damaged, " "), online ? "online" : "offline");
                if (options.verbose) {
                    fmt::print(stderr, "{}\n", what);
                }
                // Counts tries, not keys: 6 groups with 13 kinds of damage, online and offline,
                // make 156.
                ++launches;
                if (const std::vector<std::string> faults = Try(visitor, save, online); !faults.empty()) {
                    report.faults.push_back(fmt::format("{}: {}", what, faults.front()));
                }
            }
        }
    }
    report.figures = {{"keys", keys.size()}, {"launches", launches}, {"faults", report.faults}};
    return report;
}

} // namespace playtest
