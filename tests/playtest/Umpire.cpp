/*
 * Turns the state of the ball, looked at once after each frame, into a record of each shot. Watch
 * sees a hit in the rising rally count, closes the shot in flight and lets Begin open the next.
 * The ball and rackets are found once, on construction, so each loaded match needs its own umpire.
 */
#include "playtest/Umpire.h"

#include "engine/scene/Scene.h"
#include "match/ball/BallBase.h"
#include "match/ball/BallLine.h"
#include "match/opponent/EnemyRacket.h"
#include "match/racket/PlayerRacket.h"
#include "scenes/Texts.h"
#include "support/Stage.h"

namespace playtest {

Umpire::Umpire(const support::LogRecorder& log)
    : log_(log),
      ball_(engine::Scene::Find<BallBase>()),
      player_(engine::Scene::Find<PlayerRacket>()),
      enemy_(engine::Scene::Find<EnemyRacket>()),
      linesRead_(log.lines.size()) {}

std::optional<Umpire::Shot> Umpire::Watch() {
    // The old count is swapped out as it is compared: 2 to 3 is a hit, while a fall from 3 to 0 is
    // not.
    const bool newHit = ball_->rallyCount > std::exchange(hits_, ball_->rallyCount);
    std::optional<Shot> ended;
    if (inFlight_ && (newHit || !ball_->noHit || ball_->rallyEnd)) {
        ended = std::exchange(inFlight_, std::nullopt);
        ended->end = ball_->Position();
        // If the straight line would be at x 0.5 by this depth and the ball is at 0.8, the bend is
        // 0.3.
        ended->bend = ended->end.x - BallLineX(ended->from, ended->velocity, ended->end.z - ended->from.z);
        if (newHit || !ball_->noHit) {
            ended->outcome = Shot::Outcome::Landed;
        } else if (ended->number == 1 && support::Stage::FindVisible(text::CallLet.name)) {
            ended->outcome = Shot::Outcome::Let;
        }
    }
    if (newHit && !ball_->rallyEnd) {
        inFlight_ = Begin();
    }
    // Moved on only after Begin, which searches the lines logged since the last frame for a miss.
    linesRead_ = log_.lines.size();
    return ended;
}

Umpire::Shot Umpire::Begin() const {
    const bool byPlayer = ball_->hitIsPlayer1;
    return {.byPlayer = byPlayer,
            .number = hits_,
            .from = ball_->Position(),
            .velocity = byPlayer ? player_->resultPower : enemy_->resultPower,
            .kind = player_->GetHitNumber(),
            .cut = byPlayer && player_->cutCheck,
            .tossed = ball_->serveThrow,
            .mishit = !byPlayer && MissWasLogged()};
}

bool Umpire::MissWasLogged() const {
    const auto isMiss = [](const support::LogRecorder::Line& line) { return line.text == "打ち損じた"; };
    return std::any_of(log_.lines.begin() + static_cast<std::ptrdiff_t>(linesRead_), log_.lines.end(), isMiss);
}

} // namespace playtest
