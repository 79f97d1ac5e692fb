/*
 * Builds the tutorial offer for new players, the list of lessons and the notice after an update.
 * The buttons of the first two lead to methods of `TitleManager`, which must therefore exist
 * already. The list is returned as an action for a menu button, the other two as nodes for the
 * caller to pass on.
 */
#include "scenes/title/TitleDialogs.h"

#include "menus/title/TitleManager.h"
#include "scenes/kit/Widgets.h"
#include "scenes/training/Lessons.h"

namespace scenes {
namespace {

using namespace widgets;
using engine::Align;
using training::Lessons;

// `number` counts from 0, as in `Lessons`, and is shown one higher: lesson 0 has a 1 on its disc.
// A number outside the list makes `at` throw.
void AddLessonRow(Node list, int number, Action start) {
    const training::LessonWords& lesson = Lessons.at(number);
    // The row is named after the key of its title, not after the words on the screen.
    const ButtonParts button =
        Pressable(list, std::string(lesson.title.name), {0, theme::SmallestHitArea}, std::move(start));
    Paint(button.face, sprite::Round16, theme::Ink);

    const Node row = Fill(Row(button.face), {.left = 18, .right = 12});
    const Node disc = NodeOf(Picture(row, sprite::Circle, Vec2(52), theme::Blue));
    Fill(ValueLabel(disc, {.heavy = true, .oneLine = true}))->SetText(std::to_string(number + 1));
    // The fixed width lets the summaries of all rows begin at the same place, whatever the length
    // of the title.
    Sized(Label(row, lesson.title, {.size = 32, .heavy = true, .align = Align::Start, .oneLine = true}), {172, 0});
    Flex(Label(row, lesson.summary, {.size = 24, .color = theme::Mist, .align = Align::Start, .oneLine = true}));
    Picture(row, sprite::IconChevronRight, Vec2(32), theme::Mist);
}

} // namespace

Node BuildTutorialOffer(Node canvas, Ref<TitleManager> title) {
    // The back action can't close this dialog, so the player has to choose one of the two buttons.
    const DialogParts dialog = Dialog(canvas, {.title = text::Welcome, .canCloseBack = false});
    const Node stage = Sized(Box(dialog.body, "Prize"), {0, 210});
    Rays(stage, 300, theme::Blue);
    Picture(stage, sprite::Rackets.front(), Vec2(200));
    Put(Picture(stage, sprite::Ball, Vec2(40)), anchor::Center, {96, 58});
    Label(dialog.body, text::TutorialOffer);
    Label(dialog.body, text::TutorialOfferNote, style::Note);
    QuietButton(dialog.actions, text::Skip, Bind(title, &TitleManager::ClickTutorialSkip));
    Flex(PrimaryButton(dialog.actions, text::StartTutorial, Bind(title, &TitleManager::TutorialMove)), 1.6F);
    return dialog.root;
}

Action BuildLessonList(Node canvas, Ref<TitleManager> title) {
    const DialogParts dialog = Dialog(canvas, {.title = text::LessonListTitle, .closeButton = true, .width = 660});
    const Node list = Column(dialog.body, 10);
    for (int number = 0; number < std::ssize(Lessons); ++number) {
        // The number is bound into the action, so each row starts its own lesson. The button below
        // the list calls `TutorialMove`, which takes none.
        AddLessonRow(list, number, Bind(title, &TitleManager::TutorialSelectMove, number));
    }
    PrimaryButton(dialog.actions, text::AllLessons, Bind(title, &TitleManager::TutorialMove));
    return dialog.Opener();
}

UpdateNotice BuildUpdateNotice(Node canvas) {
    const DialogParts dialog = Notice(canvas, text::UpdateNoticeTitle, {sprite::IconBell, theme::Gold});
    // The message is left empty and returned with the dialog, for its text to be set later.
    return {dialog.root, ValueLabel(dialog.body)};
}

} // namespace scenes
