#pragma once

#include "engine/Prelude.h"

class DialogOpenClose;
class TrainingGameController;

namespace scenes::training {

/// The dialog that sets each lesson's goal, and then the closing one.
std::vector<Node> BuildLessonDialogs(Node parent, Ref<TrainingGameController> controller);
Ref<DialogOpenClose> BuildPauseDialog(Node canvas, Ref<TrainingGameController> controller);

} // namespace scenes::training
