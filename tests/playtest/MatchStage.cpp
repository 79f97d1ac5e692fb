/*
 * Brings the game to its title, then plays matches one frame at a time. LoadMatch has to come
 * before Play, because it finds the objects of the new scene and appoints an umpire for them. Play
 * either clears a dialog or lets the player act, and hands on what the umpire saw.
 */
#include "playtest/MatchStage.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "foundation/scene/SceneName.h"
#include "match/ball/BallBase.h"
#include "match/control/GameControllerBase.h"
#include "match/control/PlayGameController.h"
#include "match/opponent/EnemyRacket.h"
#include "match/score/ScoreManager.h"

namespace playtest {

namespace Scene = engine::Scene;

MatchStage::MatchStage(std::uint64_t seed, Player::Skill skill) : player(seed, skill) {
    NewRun();
    Launch(static_cast<int>(SceneName::Main));
    static_cast<void>(Until([] { return Scene::ActiveName() == "Title"; }, 5));
    Seconds(1);
    // Seeding comes last, so that numbers drawn during the launch do not shift those of the match.
    engine::Random::Seed(seed);
}

void MatchStage::LoadMatch(bool playerAlwaysServes) {
    player.LetGo();
    const Ref<PlayGameController> previous = controller;
    PlayGameController::StartGame(false, playerAlwaysServes, false);
    // The old controller must be gone first, or the objects found below could be those of the last
    // match. On the first load there is none, and only the dialog is awaited.
    if (!Until([&] { return !previous && FindVisible("StartMatch"); })) {
        throw std::runtime_error("the match did not start");
    }
    ball = Scene::Find<BallBase>();
    enemy = Scene::Find<EnemyRacket>();
    controller = Scene::Find<PlayGameController>();
    score = Scene::Find<ScoreManager>();
    player.Enter();
    umpire_.emplace(log);
}

std::optional<Umpire::Shot> MatchStage::Play() {
    if (const Node button = ButtonInTheWay(*ball)) {
        // The release gets a frame of its own before the tap begins.
        player.LetGo();
        Frames();
        Tap(button);
        return std::nullopt;
    }
    player.Act();
    Frames();
    return umpire_->Watch();
}

bool MatchStage::ResultIsShown() {
    return *GameControllerBase::gameEnd && FindVisible("Result Dialog");
}

Node MatchStage::ButtonInTheWay(const BallBase& ball) {
    // Searching the scene takes longer than a frame of play, so it is done only now and then.
    constexpr int FramesBetweenLooks = 30;
    // With 30, frames 60 and 90 look and frame 61 does not.
    if (Time::FrameCount() % FramesBetweenLooks != 0 || (ball.play && !ball.rallyEnd)) {
        return {};
    }
    for (const char* name : {"Close Ad", "StartMatch", "PlayOn", "GiveUp"}) {
        if (const Node button = FindVisible(name)) {
            return button;
        }
    }
    return {};
}

void MatchStage::ReportFaults(Report& report) {
    for (std::string& fault : log.TakeFaults()) {
        report.faults.push_back(std::move(fault));
    }
}

} // namespace playtest
