/*
 * Hands the chosen lesson over through shared state, which is set before the fade to the training
 * scene begins.
 */
#include "match/training/TutorialSelectDialog.h"

#include "foundation/scene/SceneChange.h"
#include "match/training/TrainingGameController.h"
#include "match/training/TutorialCheck.h"

void TutorialSelectDialog::ClickTutorial(int number) {
    *TrainingGameController::TutorialNumber = number;
    *TutorialCheck::OnceTutorial = true;
    SceneChange::FadeCanvasGroup(SceneName::Training);
}
