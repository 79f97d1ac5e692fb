#pragma once

#include "scenes/kit/Buttons.h"

class GachaManager;
class RacketSelectManager;

namespace scenes {

/// The lottery's dialogs and its draw. With a selection, that scrolls to each drawn racket.
Ref<GachaManager> BuildLottery(Node canvas, Ref<RacketSelectManager> selection = {});

/// The way into the lottery. It pulses while the player can afford a draw.
widgets::ButtonParts LotteryButton(Node parent, Action open, float textSize = 30);

} // namespace scenes
