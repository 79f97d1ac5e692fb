#include "playtest/monkey/Monkey.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/scene/SceneLoader.h"
#include "foundation/sound/SoundManager.h"
#include "match/ball/BallBase.h"
#include "match/control/GameControllerBase.h"
#include "match/training/TrainingGameController.h"
#include "menus/startup/UpdateInductionManager.h"
#include "playtest/player/Drills.h"

#include <fmt/format.h>

namespace playtest {
namespace {

namespace Scene = engine::Scene;
using Mute = Kitebase::Sound::SoundManager::Mute;
using engine::TextEvent;
using engine::TouchEvent;

constexpr int FramesPerSecond = 60;
constexpr double Hour = 3'600;
constexpr double Day = 24 * Hour;

/// Each of these takes about half a second, so there is time for every time-out of the game.
constexpr int MostStepsHome = 1'200;
/// On average, in frames of play. Most of them pass in rallies, which a trouble may also hit in the middle of.
constexpr int FramesBetweenTroubles = 90 * FramesPerSecond;
/// In frames. Between two hits of a match there may be banners, and an ad that does not come.
constexpr int LongestLull = 25 * FramesPerSecond;
/// The controls that tend to lead out of where one is.
constexpr auto WaysOut = std::to_array<std::string_view>(
    {"Back", "Cancel", "Close", "Close Ad", "EndTraining", "GiveUp", "Later", "Ok", "Pause", "Skip", "ToTitle"});

constexpr auto Typings = std::to_array<std::string_view>({
    "a",
    "Kim",
    "player@example.com",
    " ",
    "\t\n",
    "卓球がだいすき",
    "🏓🏓",
    "e\u0301\u200d\u202e", // NOLINT(misc-misleading-bidirectional): the override is left open on purpose.
    "{0}{",
    "<b>%s%n</b>",
    "'; DROP TABLE users; --",
    "a&b=c%zz+",
    "\xff\xc3",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
});

/// Matches and lessons are where most can happen, and a deleted account undoes all progress.
float Appeal(std::string_view control) {
    constexpr auto Onward =
        std::to_array<std::string_view>({"Play", "PlayMatch", "Resume", "Continue", "StartTutorial"});
    constexpr auto Final = std::to_array<std::string_view>({"DeleteAccount", "Delete", "SkipTutorial"});
    return std::ranges::count(Onward, control) > 0 ? 5 : std::ranges::count(Final, control) > 0 ? 0.2F : 1;
}

bool IsIn(SceneName scene) {
    return Scene::ActiveIndex() == static_cast<int>(scene);
}

bool IsAtCourt() {
    return (IsIn(SceneName::Game) || IsIn(SceneName::Training)) && Scene::Live<DialogOpenClose>().empty() &&
           !Scene::HasExclusive() && !Scene::Live<GameControllerBase>().empty();
}

bool IsHome() {
    const auto startsMatch = [](const Control& control) { return control.name == "Play"; };
    return IsIn(SceneName::Title) && !SceneLoader::IsActive() && Scene::Live<DialogOpenClose>().empty() &&
           std::ranges::any_of(ReachableControls(), startsMatch);
}

bool AccountIsGone() {
    return Data::AccountStatus() != Velloran::Api::Shared::User::AccountStatus::Normal;
}

bool UpdateIsForced() {
    return *UpdateInductionManager::Status == UpdateInductionManager::InductionStatus::ForceShow;
}

} // namespace

Monkey::Monkey(WatchedStage& stage, std::uint64_t seed) : stage_(stage), dice_(seed) {
    // The game seeds its own chance from the clock.
    stage_.clock.Advance(dice_.Between(0.0F, static_cast<float>(Day)));
    Launch();
}

void Monkey::Act() {
    struct Deed {
        int weight;
        void (Monkey::*act)();
    };
    const std::array deeds{
        Deed{1'000, &Monkey::TapControl},
        Deed{100, &Monkey::TapControlTwice},
        Deed{100, &Monkey::TapTwoControls},
        Deed{100, &Monkey::TapAnywhere},
        Deed{100, &Monkey::Swipe},
        Deed{40, &Monkey::Fumble},
        Deed{80, &Monkey::PressBack},
        Deed{ui::TextInputArea() ? 2'000 : 5, &Monkey::Type},
        Deed{Scene::HasExclusive() ? 2'000 : 100, &Monkey::Wait},
        Deed{IsAtCourt() ? 8'000 : 0, &Monkey::PlayRallies},
        Deed{IsIn(SceneName::Training) ? 8'000 : 0, &Monkey::Study},
        Deed{20, &Monkey::Suspend},
        Deed{10, &Monkey::LoseFocus},
        Deed{10, &Monkey::Resize},
        Deed{10, &Monkey::SetClock},
        Deed{8, &Monkey::Restart},
        Deed{1, &Monkey::Reinstall},
        Deed{20, &Monkey::CauseTrouble},
        Deed{15, &Monkey::EndTroubles},
        Deed{12, &Monkey::GoHome},
        Deed{AccountIsGone() || UpdateIsForced() ? 200 : 0, &Monkey::LeaveDeadEnd},
    };
    const std::int64_t before = stage_.Played();
    (this->*dice_.PickWeighted(deeds).act)();
    // Mostly at a human's pace, but often while the last thing is still under way.
    stage_.Frames(dice_.OneIn(3) ? dice_.Between(0, 4) : dice_.Between(5, 40));
    if (dice_.Between(1, FramesBetweenTroubles) <= stage_.Played() - before && !stage_.IsOver()) {
        troubles_.Cause();
    }
}

void Monkey::GoHome() {
    troubles_.Heal();
    stage_.Note("making for the title");
    for (int step = 0; !stage_.IsOver() && !IsHome(); ++step) {
        if (step == MostStepsHome) {
            return stage_.Fault("the title cannot be reached from scene " + Scene::ActiveName());
        }
        LeaveDeadEnd();
        stage_.Tap(ChooseControl(true));
        stage_.Frames(FramesPerSecond / 2);
    }
    if (stage_.IsOver()) {
        return;
    }
    stage_.Tally("checks", "title reached");
    if (Time::Scale() != 1) {
        stage_.Fault("time stands still on the title");
    }
    if (Mute::Bgm() != (Data::ConfigBGM() == 0) || Mute::Se() != (Data::ConfigSE() == 0)) {
        stage_.Fault("the sound on the title is not as the player set it");
    }
}

// With the fingers

void Monkey::TapControl() {
    stage_.Tap(ChooseControl());
}

void Monkey::TapControlTwice() {
    const Vec2 position = ChooseControl();
    stage_.Note("and again");
    stage_.Tap(position);
    stage_.Frames(dice_.Between(0, 8));
    stage_.Tap(position);
}

/// The second was there to be pressed before the first took effect.
void Monkey::TapTwoControls() {
    const Vec2 first = ChooseControl();
    const Vec2 second = ChooseControl();
    stage_.Tap(first);
    stage_.Tap(second);
}

void Monkey::TapAnywhere() {
    stage_.Note("tap anywhere");
    stage_.Tap(Anywhere());
}

void Monkey::Swipe() {
    stage_.Note("swipe");
    const Vec2 from = dice_.OneIn(3) ? ChooseControl() : Anywhere();
    const Vec2 to = Anywhere();
    stage_.Drag(from, to, dice_.Between(1, 20));
}

/// Holds a control while something else happens, and lets go in the very frame of a back key or not.
void Monkey::Fumble() {
    stage_.Note("fumble");
    stage_.Press(ChooseControl());
    const Vec2 other = Anywhere();
    engine::Input::Queue(TouchEvent{TouchEvent::Kind::Down, other, 1});
    engine::Input::Queue(engine::WheelEvent{dice_.Between(-30.0F, 30.0F)});
    if (dice_.OneIn(3)) {
        (this->*dice_.Pick({&Monkey::PressBack, &Monkey::Suspend, &Monkey::Resize}))();
    }
    stage_.Frames(dice_.Between(0, 60));
    engine::Input::Queue(TouchEvent{TouchEvent::Kind::Up, other, 1});
    if (dice_.OneIn(2)) {
        stage_.Note("back key with the release");
        engine::Input::Queue(engine::BackKeyEvent{});
    }
    stage_.Release();
}

void Monkey::PressBack() {
    stage_.Note("back key");
    stage_.Back();
}

void Monkey::Type() {
    stage_.Note("type");
    for (int keys = dice_.Between(1, 6); keys > 0; --keys) {
        const int anyKind = dice_.Between(0, static_cast<int>(TextEvent::Kind::Submit));
        const auto kind = dice_.OneIn(2) ? TextEvent::Kind::Insert : static_cast<TextEvent::Kind>(anyKind);
        engine::Input::Queue(TextEvent{kind, std::string(dice_.Pick(Typings))});
        stage_.Frames(dice_.Between(0, 2));
    }
}

void Monkey::Wait() {
    stage_.Frames(dice_.Between(1, (dice_.OneIn(3) ? 12 : 2) * FramesPerSecond));
}

/// Goes on with the lessons, so that some newcomers get to their end.
void Monkey::Study() {
    for (const Control& control : ReachableControls()) {
        if (control.name == "TryLesson" || control.name == "StartLesson" || control.name == "NextLesson") {
            return stage_.Tap(Choose(control));
        }
    }
    // The first lesson has no ball, and asks only that the racket move.
    const Vec2 screen(engine::Screen::Size());
    stage_.Drag(screen * Vec2(0.3F), screen * Vec2(0.7F, 0.3F), FramesPerSecond);
}

/// Until a dialog comes up or it tires of it, which may be in the middle of a stroke.
void Monkey::PlayRallies() {
    stage_.Note("play");
    const int seed = dice_.Between(0, 1'000'000);
    Player player(seed, dice_.OneIn(2) ? Player::Casual : Player::Practised);
    if (IsIn(SceneName::Training) && !dice_.OneIn(4)) {
        const int lesson = std::clamp(*TrainingGameController::TutorialNumber, 0, TutorialCheck::LessonCount - 1);
        stage_.Tally("lessons", std::to_string(lesson));
        Drill(player, static_cast<TutorialCheck::TutorialMenu>(lesson));
    } else {
        player.Enter();
    }

    // Matches would hardly ever end if it always tried.
    const bool onlyServes = IsIn(SceneName::Game) && dice_.OneIn(3);
    const Ref<BallBase> ball = Scene::Find<BallBase>();
    int hits = 0;
    int framesWithoutHit = 0;
    const int longest = (dice_.OneIn(3) ? 3 : IsIn(SceneName::Game) ? 60 : 15) * FramesPerSecond;
    for (int left = dice_.Between(1, longest); left > 0 && ball && IsAtCourt() && !stage_.IsOver(); --left) {
        framesWithoutHit = std::exchange(hits, ball->rallyCount) == ball->rallyCount ? framesWithoutHit + 1 : 0;
        if (IsIn(SceneName::Game) && framesWithoutHit > LongestLull) {
            stage_.Fault("the match stands still");
        }
        onlyServes && ball->play ? player.LetGo() : player.Act();
        stage_.Frames();
    }
    player.LetGo();
}

// With the device

void Monkey::Suspend() {
    const double seconds = dice_.Pick({0.5, 30.0, Hour, Day});
    stage_.Note(fmt::format("in the background for {} s", seconds));
    stage_.run->SetFocused(false);
    stage_.run->SetPaused(true);
    stage_.clock.Advance(seconds);
    stage_.run->SetPaused(false);
    stage_.run->SetFocused(true);
}

void Monkey::LoseFocus() {
    stage_.Note("out of focus");
    stage_.run->SetFocused(false);
    Wait();
    stage_.run->SetFocused(true);
}

void Monkey::Resize() {
    const auto size =
        dice_.Pick<glm::ivec2>({{540, 960}, {540, 960}, {1080, 2400}, {1920, 1080}, {768, 1024}, {181, 321}});
    stage_.Note(fmt::format("resized to {} x {}", size.x, size.y));
    engine::Screen::SetSize(size);
}

void Monkey::SetClock() {
    const double jump = dice_.Pick({60.0, Hour, Day, Day, 31 * Day, 80 * 365 * Day}) * (dice_.OneIn(3) ? -1 : 1);
    const int zone = dice_.Between(-12, 14);
    stage_.Note(fmt::format("the clock jumps {} s, to zone {}", jump, zone));
    stage_.clock.SetUtcNow(stage_.clock.UtcNow().AddSeconds(jump));
    stage_.clock.SetUtcOffsetSeconds(zone * static_cast<int>(Hour));
}

void Monkey::Restart() {
    const bool killed = dice_.OneIn(2);
    stage_.Note(killed ? "killed" : "quit");
    stage_.Stop(killed ? WatchedStage::Exit::Kill : WatchedStage::Exit::Quit);
    stage_.clock.Advance(dice_.Pick({1.0, Hour, Day}));
    Launch();
}

void Monkey::Reinstall() {
    stage_.Note("reinstalled");
    stage_.Stop(WatchedStage::Exit::Kill);
    stage_.save.saved.clear();
    Launch();
}

void Monkey::Launch() {
    using services::SystemLanguage;
    stage_.device.language = dice_.Pick({SystemLanguage::English, SystemLanguage::Japanese});
    stage_.Start();
    // Some troubles matter only to the start-up.
    while (dice_.OneIn(3)) {
        troubles_.Cause();
    }
}

/// A deleted account and a forced update are meant to be the end.
void Monkey::LeaveDeadEnd() {
    if (AccountIsGone() || UpdateIsForced()) {
        stage_.Tally("checks", "dead end");
        AccountIsGone() ? Reinstall() : Restart();
        troubles_.Heal();
    }
}

// Choosing

Vec2 Monkey::ChooseControl(bool homeward) {
    struct Choice {
        float weight;
        const Control* control;
    };
    const std::vector<Control> controls = ReachableControls();
    if (controls.empty() || (homeward && dice_.OneIn(10))) {
        return Anywhere();
    }
    std::vector<Choice> choices;
    for (const Control& control : controls) {
        const float novelty = 1 / std::sqrt(1 + static_cast<float>(presses_[control.place + "/" + control.name]));
        const bool leadsOut = std::ranges::count(WaysOut, control.name) > 0;
        choices.push_back({homeward ? (leadsOut ? 20.0F : 1.0F) : novelty * Appeal(control.name), &control});
    }
    return Choose(*dice_.PickWeighted(choices).control);
}

Vec2 Monkey::Choose(const Control& chosen) {
    const std::string label = chosen.place + "/" + chosen.name;
    ++presses_[label];
    stage_.Note("finger on " + label);
    stage_.Tally("controls", label);
    return chosen.position;
}

/// A mouse that is held may also leave the window.
Vec2 Monkey::Anywhere() {
    const float x = dice_.Between(-0.05F, 1.05F);
    const float y = dice_.Between(-0.05F, 1.05F);
    return glm::round(Vec2(x, y) * Vec2(engine::Screen::Size()));
}

} // namespace playtest
