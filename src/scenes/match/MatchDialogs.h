#pragma once

#include "engine/Prelude.h"
#include "scenes/kit/TextKey.h"

class ContinueDialog;
class DialogOpenClose;
class EnemyStatusCheck;
class PlayGameController;
class ScoreArrivalDialog;

namespace scenes {

struct PauseMenu {
    Action resume;
    Action quit;
    Action retry;
    /// What leaving costs, if anything.
    TextKey warning;
};

// The training uses these two as well.
Ref<DialogOpenClose> BuildPauseMenu(Node canvas, const PauseMenu& menu);
/// A trophy in rays and sparkles, as a row of a dialog's body.
void AddTrophy(Node body);

/// Says how to hit and how to serve, before the first point.
Ref<DialogOpenClose> BuildStartDialog(Node canvas, Ref<PlayGameController> controller);
Ref<DialogOpenClose> BuildPauseDialog(Node canvas, Ref<PlayGameController> controller);
Ref<ScoreArrivalDialog> BuildScoreArrivalDialog(Node canvas);
Ref<ContinueDialog> BuildContinueDialog(Node canvas);
Ref<EnemyStatusCheck> BuildEnemyStatus(Node canvas);

} // namespace scenes
