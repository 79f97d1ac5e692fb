#pragma once

#include "engine/Prelude.h"

class ContinueDialog;
class DialogOpenClose;
class EnemyStatusCheck;
class PlayGameController;
class ScoreArrivalDialog;

namespace scenes {

/// Says how to hit and how to serve, before the first point.
Ref<DialogOpenClose> BuildStartDialog(Node canvas, Ref<PlayGameController> controller);
Ref<DialogOpenClose> BuildPauseDialog(Node canvas, Ref<PlayGameController> controller);
Ref<ScoreArrivalDialog> BuildScoreArrivalDialog(Node canvas);
Ref<ContinueDialog> BuildContinueDialog(Node canvas);
Ref<EnemyStatusCheck> BuildEnemyStatus(Node canvas);

} // namespace scenes
