// Plays the real game headless on a virtual clock. Each command prints one JSON object as its last line, and exits
// non-zero on a fault.

#include "playtest/commands/Bench.h"
#include "playtest/commands/Ladder.h"
#include "playtest/commands/Lessons.h"
#include "playtest/commands/Match.h"
#include "playtest/commands/MonkeyRun.h"
#include "playtest/commands/Saves.h"
#include "playtest/commands/Shots.h"
#include "playtest/commands/Tour.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace playtest {
namespace {

/// Adds a command that fills `report`. Its options are added to what this returns.
template <class Options>
CLI::App* AddCommand(CLI::App& app, const char* name, const char* description, Report (*play)(const Options&),
                     const Options& options, Report& report) {
    // The callback runs inside app.parse, once the options have been read, and holds options and
    // report by reference. Both must therefore outlive the parse, as the locals of Main do. The
    // function pointer is copied, since it is only a parameter here.
    return app.add_subcommand(name, description)->callback([play, &options, &report] { report = play(options); });
}

// A name outside Player::SkillNames() is a parse error, so no command starts with it. The option
// writes into skill, which must outlive the parse.
void AddSkill(CLI::App* command, std::string& skill) {
    command->add_option("--skill", skill, "Who plays")->check(CLI::IsMember(Player::SkillNames()));
}

int Main(int argc, char** argv) {
    CLI::App app("Plays Quillspar as a player would, without a window.", "quillspar-playtest");
    // Exactly one command has to be named: none at all, or a second one, is a parse error.
    app.require_subcommand(1);
    // Must come before the commands are added, since each takes over these defaults when it is
    // made. The help then shows the value that each options struct starts with, without its being
    // repeated here.
    app.option_defaults()->always_capture_default();
    Report report;

    MatchOptions match;
    // The same pointer serves every command in turn, so a command's options have to be added
    // before the next AddCommand moves it on.
    CLI::App* command =
        AddCommand(app, "match", "One match, from the start dialog to the result", PlayMatch, match, report);
    command->add_option("--seed", match.seed, "The same seed gives the same match");
    command->add_flag("--twice", match.twice, "Play it again, and fail if anything differs");
    command->add_option("--screenshots", match.screenshots, "A folder for pictures of the first rallies");
    AddSkill(command, match.skill);

    ShotsOptions shots;
    command = AddCommand(app, "shots", "The share of each kind of stroke that lands", PlayShots, shots, report);
    command->add_option("--seed", shots.seed);
    // Zero and less are turned away during the parse, before PlayShots is called.
    command->add_option("--count", shots.count, "Strokes of each kind")->check(CLI::PositiveNumber);
    command->add_flag("--verbose", shots.verbose, "Describe each shot that fails, and the last of each ladder point");
    AddSkill(command, shots.skill);

    LessonsOptions lessons;
    command = AddCommand(app, "lessons", "A newcomer's way through the tutorial", PlayLessons, lessons, report);
    command->add_option("--seed", lessons.seed);
    command->add_flag("--verbose", lessons.verbose, "Tell how long each lesson took");
    AddSkill(command, lessons.skill);

    LadderOptions ladder;
    command = AddCommand(app, "ladder", "Whole matches with no continue, and where their lives were lost", ClimbLadder,
                         ladder, report);
    AddSkill(command, ladder.skill);
    command->add_option("--seeds", ladder.seeds, "Matches, one for each seed")->check(CLI::PositiveNumber);
    command->add_option("--first-seed", ladder.firstSeed);

    TourOptions tour;
    command = AddCommand(app, "tour", "A picture and an inspection of every screen and dialog", PlayTour, tour, report);
    command->add_option("--lang", tour.language)->check(CLI::IsMember({"en", "ja"}));
    // Required of tour alone: the other commands parse without it.
    command->add_option("--out", tour.folder, "The folder for the pictures")->required();

    BenchOptions bench;
    command = AddCommand(app, "bench", "Frame times, launch, scene loads and memory", Bench, bench, report);
    command->add_option("--seed", bench.seed);
    command->add_option("--seconds", bench.seconds, "How long to play matches")->check(CLI::PositiveNumber);
    command->add_option("--only", bench.only, "One part alone, in this process")
        ->check(CLI::IsMember({"frames", "launch", "scenes"}));
    command->add_option("--data-dir", bench.dataFolder, "The save that --only launch starts from");

    MonkeyOptions monkey;
    command = AddCommand(app, "monkey", "Random input, restarts and troubles", PlayMonkey, monkey, report);
    command->add_option("--seed", monkey.seed, "The same seed gives the same game");
    command->add_option("--frames", monkey.frames)->check(CLI::PositiveNumber);
    command->add_option("--draw-every", monkey.drawEvery, "Also draw one frame in so many");
    command->add_flag("--verbose", monkey.verbose, "Print every deed and log line as it comes, as for a crash");
    command->add_flag("--twice", monkey.twice, "Play it again, and fail if anything differs");
    command->add_option("--screenshot", monkey.screenshot, "A file for a picture of the last frame");
    // The choices come from SabotageNames(), so a name added there is accepted here with no
    // change.
    command->add_option("--sabotage", monkey.sabotage, "Plant a fault, to see it found")
        ->check(CLI::IsMember(SabotageNames()));

    SavesOptions saves;
    command = AddCommand(app, "saves", "Play with each stored value damaged", PlaySaves, saves, report);
    command->add_option("--together", saves.together, "Values damaged in one launch")->check(CLI::PositiveNumber);
    command->add_flag("--draw", saves.draw, "Also draw each screen");
    command->add_flag("--verbose", saves.verbose, "Name each damage before it is tried, as for a crash");

    // Reading the arguments and playing both happen in this block, because the parse calls the
    // command's callback. The order of the handlers matters: CLI::ParseError is itself a
    // std::exception, and a mistyped option would otherwise be reported as a fault.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here. The call prints the help or the complaint and
        // gives the exit code, which is 0 for help; no JSON follows.
        return app.exit(error);
    } catch (const std::exception& error) {
        // An exception leaves report as it was made, since the callback never came to assign it.
        // The command then lists this one fault, prints {} for its figures and exits with 1.
        report.faults.emplace_back(error.what());
    }
    // Faults go to the error stream, so that standard output still ends with the JSON line.
    for (const std::string& fault : report.faults) {
        std::cerr << "fault: " << fault << '\n';
    }
    // Figures that were never set are null and would be dumped as the word null, which is not an
    // object.
    std::cout << (report.figures.is_null() ? "{}" : report.figures.dump()) << '\n';
    return report.faults.empty() ? 0 : 1;
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) {
    return playtest::Main(argc, argv);
}
