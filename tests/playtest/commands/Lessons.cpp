/*
 * Plays the tutorial as a new player would, and checks what it pays and records. `Pupil` launches
 * a fresh run and finds buttons by their visible nodes; `PlayLessons` leads it through the lessons
 * in order. A lesson counts as passed when its next-lesson button turns orange, not by asking the
 * game's own state. A scene or button that does not come throws, while a lesson not passed in time
 * becomes a fault in the report.
 */
#include "playtest/commands/Lessons.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "foundation/data/Data.h"
#include "match/training/TutorialCheck.h"
#include "playtest/player/Drills.h"
#include "support/GameStage.h"

#include <fmt/core.h>

#include <iostream>

namespace playtest {
namespace {

using Lesson = TutorialCheck::TutorialMenu;

/// A newcomer who has not passed a lesson by then gives up.
constexpr double PatienceSeconds = 60;
constexpr int FirstRunCoins = 50;

/// Goes by what is on the screen, and acts by touches alone.
class Pupil : public support::GameStage {
public:
    // The seed is set last, once the title is up, so the lessons start from the same random state
    // whatever the launch drew.
    Pupil(std::uint64_t seed, Player::Skill skill) : player_(seed, skill) {
        NewRun();
        Launch();
        Await(SceneName::Title);
        engine::Random::Seed(seed);
    }

    void Await(SceneName scene) {
        if (!Reaches(scene)) {
            throw std::runtime_error(fmt::format("scene {} did not come", NameOf(scene)));
        }
    }

    /// Reads for a while what has come up, and taps the button.
    void Choose(const char* button, double readingSeconds = 1) {
        player_.LetGo();
        if (!Until([button] { return static_cast<bool>(FindVisible(button)); })) {
            throw std::runtime_error(fmt::format("no button {} came up", button));
        }
        Seconds(readingSeconds);
        Tap(FindVisible(button));
    }

    /// The seconds until the next-lesson button turned orange, if it did.
    std::optional<double> Practise(Lesson lesson) {
        // Sets the player up for this lesson before the clock starts.
        Drill(player_, lesson);

        const double start = Time::Now();
        Node next;
        // The time is checked only between rounds of about a second, so a pass in a round that
        // began just before the limit still counts.
        while (Time::Now() - start < PatienceSeconds) {
            lesson == Lesson::Move ? DrawCircle() : PlayASecond();
            // Once found, the button is kept and only its colour is looked at again.
            next = next ? next : FindVisible("NextLesson");
            if (next && IsOrange(next.Get<ui::Image>()->GetColor())) {
                return Time::Now() - start;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr int FramesInASecond = 60;

    // The channels must fall strictly from red to blue: (1, 0.5, 0) passes, while white or grey,
    // with equal channels, does not.
    static bool IsOrange(Color color) { return color.r > color.g && color.g > color.b; }

    // One lap of an ellipse in 60 touch positions, centred at (0.5, 0.35) of the screen. Frame 0
    // is at (0.5, 0.41) and frame 15, a quarter turn on, at (0.7, 0.35). The finger lifts after
    // each lap.
    void DrawCircle() {
        const Vec2 screen(engine::Screen::Size());
        const auto place = [screen](int frame) {
            const float angle = glm::radians(360.0F * static_cast<float>(frame) / FramesInASecond);
            return screen * Vec2(0.5F + 0.2F * std::sin(angle), 0.35F + 0.06F * std::cos(angle));
        };
        Press(place(0));
        for (int frame = 1; frame < FramesInASecond; ++frame) {
            MoveTo(place(frame));
        }
        Release();
    }

    void PlayASecond() {
        for (int frame = 0; frame < FramesInASecond; ++frame) {
            player_.Act();
            Frames();
        }
    }

    Player player_;
};

} // namespace

Report PlayLessons(const LessonsOptions& options) {
    constexpr double WatchingSeconds = 5;

    Report report;
    Pupil pupil(options.seed, Player::SkillNamed(options.skill, Player::Casual));
    const int coinsBefore = Data::CoinCount();
    pupil.Choose("StartTutorial");
    pupil.Await(SceneName::Training);

    int passed = 0;
    // The number is cast to the lesson's enum value, so lessons run in the order of the enum,
    // counted from 0.
    for (int number = 0; number < TutorialCheck::LessonCount; ++number) {
        pupil.Choose("TryLesson", WatchingSeconds);
        pupil.Choose("StartLesson");
        const std::optional<double> seconds = pupil.Practise(static_cast<Lesson>(number));
        // The first lesson not passed ends the run, with no look at the coins or the tutorial's
        // record.
        if (!seconds) {
            report.faults.push_back(fmt::format("lesson {} was not passed in {} s", number + 1, PatienceSeconds));
            report.figures = {{"passed", passed}};
            return report;
        }
        if (options.verbose) {
            std::cerr << fmt::format("lesson {}: {:.0f} s\n", number + 1, *seconds);
        }
        ++passed;
        pupil.Choose("NextLesson", 0.2);
    }
    pupil.Choose("EndTraining");
    pupil.Await(SceneName::Title);

    const int coins = Data::CoinCount() - coinsBefore;
    report.figures = {{"passed", passed}, {"coins", coins}};
    report.Require(coins == FirstRunCoins, "the first run did not pay its coins");
    report.Require(Data::TutorialPlayNumber() == TutorialCheck::Progress::TutorialFinished && Data::TutorialPlay() == 1,
                   "the tutorial was not recorded as finished");
    for (std::string& fault : pupil.log.TakeFaults()) {
        report.faults.push_back(std::move(fault));
    }
    return report;
}

} // namespace playtest
