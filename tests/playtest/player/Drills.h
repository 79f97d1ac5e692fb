#pragma once

#include "match/training/TutorialCheck.h"
#include "playtest/player/Player.h"

namespace playtest {

/// From now on the player makes only the stroke that the lesson asks for.
inline void Drill(Player& player, TutorialCheck::TutorialMenu lesson) {
    constexpr std::array<Stroke, TutorialCheck::LessonCount> Strokes{
        Stroke::Drive, Stroke::Drive, Stroke::Smash, Stroke::Curve, Stroke::Cut, Stroke::Stop, Stroke::ServeToss};
    const Stroke stroke = Strokes.at(static_cast<std::size_t>(lesson));
    player.chooseStroke = [stroke](const Player::Incoming&) { return stroke; };
    player.chooseServe = [stroke] { return stroke; };
    player.Enter();
}

} // namespace playtest
