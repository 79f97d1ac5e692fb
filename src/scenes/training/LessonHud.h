#pragma once

// What is on the screen while a lesson runs. All of it keeps to the top, clear of the table and the finger.

#include "engine/Prelude.h"

class TrainingGameController;
class TutorialCheck;

namespace scenes {
struct TrainingCourt;
}

namespace scenes::training {

struct LessonHud {
    Node root;
    /// On a node of its own, inactive.
    Ref<TutorialCheck> tutorialCheck;
    Ref<ui::Text> nextTutorialText;
};

/// The reminder of the gesture with the progress so far, the popups and the next-lesson button.
LessonHud BuildLessonHud(Node parent, const TrainingCourt& court, Ref<TrainingGameController> controller);

/// The skip and pause buttons and the lesson's number, which stay within reach over the demonstration and the dialogs.
void BuildTopBar(Node canvas, Ref<TrainingGameController> controller, Ref<TutorialCheck> tutorialCheck);

/// Gives the notice's label; the notice is that label's parent, and inactive.
Ref<ui::Text> BuildCoinNotice(Node canvas);

} // namespace scenes::training
