#pragma once

#include "playtest/Report.h"
#include "playtest/Umpire.h"
#include "playtest/player/Player.h"
#include "support/GameStage.h"

class PlayGameController;
class ScoreManager;

namespace playtest {

/// The whole game, started up, with a player at the table and an umpire beside it.
class MatchStage : public support::GameStage {
public:
    MatchStage(std::uint64_t seed, Player::Skill skill);

    /// Loads a new match and plays on to its start dialog.
    void LoadMatch(bool playerAlwaysServes = false);
    /// One frame of play, or the taps that get a dialog out of the way; a continue is declined. Gives the shot that has
    /// just ended, if one has.
    std::optional<Umpire::Shot> Play();

    /// The match is over, and its result is on the screen.
    static bool ResultIsShown();
    /// The button that would clear a dialog away. It looks only now and then, and never while the ball is in flight.
    static Node ButtonInTheWay(const BallBase& ball);

    /// Adds the exceptions that the game has logged.
    void ReportFaults(Report& report);

    Player player;
    Ref<BallBase> ball;
    Ref<EnemyRacket> enemy;
    Ref<PlayGameController> controller;
    Ref<ScoreManager> score;

private:
    std::optional<Umpire> umpire_;
};

} // namespace playtest
