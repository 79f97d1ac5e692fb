/*
 * Puts the training scene together and hands the controller its parts. The controller is created
 * first because the builders bind their buttons to it, but Connect comes last, once the court and
 * the HUD that it is given exist. The pause menu goes among the screen's dialogs, while the lesson
 * dialogs and the top bar get canvases of their own.
 */
#include "scenes/training/TrainingScene.h"

#include "match/ball/BallMove.h"
#include "match/opponent/EnemyRacketTraining.h"
#include "match/racket/RacketTraining.h"
#include "match/training/TrainingGameController.h"
#include "scenes/court/Court.h"
#include "scenes/kit/Screen.h"
#include "scenes/training/DemoOverlay.h"
#include "scenes/training/LessonHud.h"
#include "scenes/training/Lessons.h"
#include "scenes/training/TrainingDialogs.h"

namespace scenes {

void BuildTrainingScene(Node scene) {
    using namespace training;

    const Node rules = scene.AddChild("GameController");
    const auto controller = rules.Add<TrainingGameController>();
    const widgets::ScreenParts screen = widgets::Screen(scene);
    const TrainingCourt court = BuildTrainingCourt(scene, controller);
    // The first lesson hides some of the court, which therefore has to have started before the controller does.
    rules.MoveToFront();

    // The HUD gets a node of its own here so that the demonstration can hide it as one of its
    // player interfaces.
    const Node practice = widgets::Fill(screen.content.AddChild("Practice"));
    const LessonHud hud = BuildLessonHud(practice, court, controller);
    const Node panels = widgets::Canvas(scene, "Lesson Panels", order::Panels);
    const Node lessonDialogs = widgets::Hidden(widgets::Fill(panels.AddChild("Lesson Dialogs")));
    // Kept apart from the lesson panels, because that whole canvas is on the demonstration's list
    // of things to hide and this one is not.
    const Node topBar = widgets::Canvas(scene, "Training Controls", order::TopBar);
    BuildTopBar(topBar, controller, hud.tutorialCheck);
    const Ref<ui::Text> coinText = BuildCoinNotice(topBar);

    controller->Connect({
        .player = court.player,
        .enemy = court.enemy,
        .ball = court.ball,
        .mainCamera = court.camera,
        .tutorialCheck = hud.tutorialCheck,
        .PauseDialog = training::BuildPauseDialog(screen.dialogs, controller),
        .tutorialDialog = lessonDialogs,
        .tutorialDialogs = BuildLessonDialogs(lessonDialogs, controller),
        .tutorialDemoObje = BuildDemoOverlay(scene, court, controller, {practice, panels}, hud.nextTutorialText),
        .tutorialUIParent = hud.root,
        .coinGetNotice = coinText->GetNode().Parent(),
        .coinGetText = coinText,
    });
}

} // namespace scenes
