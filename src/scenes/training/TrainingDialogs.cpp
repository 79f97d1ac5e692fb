/*
 * Builds the training's dialogs in advance, one for each entry of Lessons, then a closing one, and
 * separately the pause menu, and binds their buttons to the controller's methods. The list keeps
 * the order of Lessons, and the controller receives it whole through BuildTrainingScene.
 */
#include "scenes/training/TrainingDialogs.h"

#include "foundation/sound/PlaySound.h"
#include "match/training/TrainingGameController.h"
#include "scenes/kit/Widgets.h"
#include "scenes/match/MatchDialogs.h"
#include "scenes/training/Lessons.h"

namespace scenes::training {
namespace {

using namespace widgets;

Node BuildLessonDialog(Node parent, const LessonWords& lesson, Ref<TrainingGameController> controller) {
    const DialogParts dialog = Dialog(parent, {.title = lesson.title, .canCloseBack = false, .width = 650});
    Label(dialog.body, lesson.goal, {.size = 38, .heavy = true, .oneLine = true});
    Label(dialog.body, lesson.reminder, {.color = theme::Mint, .heavy = true, .oneLine = true});
    const Node tip = Sized(Column(dialog.body, 0, {.left = 20, .right = 20, .bottom = 4}), {0, 156});
    Paint(tip, sprite::Round16, theme::Ink);
    Label(tip, text::LessonTip, {.size = theme::SmallestText, .color = theme::Gold, .heavy = true});
    Label(tip, lesson.tip, {.size = 28});

    // Leaves the dialog open as far as this button goes; only the start button is given the
    // closer.
    Button(dialog.actions, text::WatchDemo, Bind(controller, &TrainingGameController::WatchDemoAgain),
           {.textSize = 32, .icon = sprite::IconVideo});
    const ButtonParts start = Flex(PrimaryButton(dialog.actions, text::StartLesson, dialog.Closer()), 1.25F);
    // One click sets off three actions: the closer passed above, the controller's check and the
    // starting sound.
    start.button->onClick.Add(Bind(controller, &TrainingGameController::TutorialDialogCheck));
    start.button->onClick.Add(
        Bind(start.root.Add<PlaySound>(SoundName::Se::ME_TrainingStart, false), &PlaySound::Play));
    return dialog.root;
}

Node BuildClosingDialog(Node parent, Ref<TrainingGameController> controller) {
    const DialogParts dialog = Dialog(parent, {.title = text::TrainingDone, .canCloseBack = false});
    dialog.root.Add<PlaySound>(SoundName::Se::ME_ResultClear, true);
    Confetti(dialog);
    AddTrophy(dialog.body);
    Label(dialog.body, text::TrainingDoneHeading, style::Heading);
    Label(dialog.body, text::TrainingDoneWords);
    // This dialog's only button has no closer either; what follows is left to the controller.
    PrimaryButton(dialog.actions, text::EndTraining, Bind(controller, &TrainingGameController::TutorialEndButton));
    return dialog.root;
}

} // namespace

std::vector<Node> BuildLessonDialogs(Node parent, Ref<TrainingGameController> controller) {
    std::vector<Node> dialogs;
    // Positions match the lesson numbers, and the closing dialog takes the one after the last:
    // lessons 0 to 6, then 7.
    dialogs.reserve(Lessons.size() + 1);
    for (const LessonWords& lesson : Lessons) {
        dialogs.push_back(BuildLessonDialog(parent, lesson, controller));
    }
    dialogs.push_back(BuildClosingDialog(parent, controller));
    return dialogs;
}

Ref<DialogOpenClose> BuildPauseDialog(Node canvas, Ref<TrainingGameController> controller) {
    // Resuming goes through PauseButton, whereas the top bar's button pauses through
    // ForcedPauseButton, so a change to pausing has to consider both methods.
    return BuildPauseMenu(canvas, {.resume = Bind(controller, &TrainingGameController::PauseButton),
                                   .quit = Bind(controller, &TrainingGameController::TitleButton),
                                   .retry = Bind(controller, &TrainingGameController::TrainingResetButton)});
}

} // namespace scenes::training
