/*
 * Builds the game's dialogs: a hidden root with a dimming filter and, over it, a frame that stacks
 * a body above a row of buttons. `Dialog` makes the skeleton, `MessageDialog` adds an emblem and a
 * text, and `Notice` adds an OK button. Opening and closing go through the `DialogOpenClose` on
 * the root, which buttons reach by `Closer` and `Opener`. The animations for it are registered
 * separately, under the paths that the same class names.
 */
#include "scenes/kit/Dialog.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "scenes/Sprites.h"
#include "scenes/Texts.h"
#include "scenes/kit/Effects.h"

namespace scenes::widgets {
namespace {

using engine::AnimationClip;
using engine::Ease;
namespace animate = engine::animate;

constexpr float TitlePlateHeight = 84;

// Needs `openClose` to be set already, because `Closer` binds to it at once.
void AddCloseButton(const DialogParts& dialog) {
    const ButtonParts cross =
        Pressable(dialog.frame, "Close", Vec2(theme::SmallestHitArea), dialog.Closer(), SoundName::Se::SE_ButtonCancel);
    Picture(cross.face, sprite::Circle, Vec2(72), theme::Edge);
    Picture(cross.face, sprite::IconClose, Vec2(38));
    // The cross leaves the frame's column and overhangs its corner, 14 to the right and 28 above.
    Put(Floating(cross), anchor::TopRight, {14, 28});
}

void RegisterAnimation(std::string_view path, std::vector<AnimationClip::Track> tracks) {
    // The tracks are moved into the function once but copied on each call, so it can produce the
    // controller repeatedly.
    engine::Resources::Register<engine::AnimatorController>(
        path, [tracks = std::move(tracks)] { return *engine::AnimatorController::Of({.tracks = tracks}); });
}

} // namespace

DialogParts Dialog(Node parent, const DialogStyle& look) {
    DialogParts dialog;
    dialog.root = Hidden(Fill(parent.AddChild(std::string(look.title.name) + " Dialog")));
    dialog.openClose = dialog.root.Add<DialogOpenClose>();
    dialog.openClose->canCloseBack = look.canCloseBack;
    dialog.openClose->fast = true;
    // Added before the frame so that it lies behind it.
    BackFilter(dialog.root);

    // The title plate is 84 tall and centred on the top edge, so 42 of it reach into the frame. A
    // top padding of 72 leaves 30 clear below it.
    const ui::Padding padding{.left = 36, .top = look.title ? 72.0F : 44.0F, .right = 36, .bottom = 32};
    // The height of 0 leaves the size alone; the fitter then sets it from the content.
    dialog.frame = Put(Named(Column(dialog.root, 28, padding), "Frame"), anchor::Center, {0, 28}, {look.width, 0});
    dialog.frame.Add<ui::SizeFitter>(ui::Axis::Vertical);
    Paint(dialog.frame, sprite::Panel);
    dialog.body = Named(Column(dialog.frame), "Body");
    dialog.actions = Named(Row(dialog.frame), "Actions");
    if (look.title) {
        dialog.title = TitlePlate(dialog.frame, look.title);
    }
    if (look.closeButton) {
        AddCloseButton(dialog);
    }
    return dialog;
}

Node Confetti(const DialogParts& dialog) {
    const Node confetti = Confetti(dialog.root);
    // The confetti was added last and would cover the frame, so the frame is moved in front of it
    // again. The filter stays behind both.
    dialog.frame.MoveToFront();
    return confetti;
}

DialogParts MessageDialog(Node parent, const DialogStyle& look, const Emblem& emblem, TextKey message) {
    const DialogParts dialog = Dialog(parent, look);
    Picture(dialog.body, emblem.icon, Vec2(emblem.size), emblem.color);
    if (message) {
        Label(dialog.body, message);
    }
    return dialog;
}

DialogParts Notice(Node parent, TextKey title, const Emblem& emblem, TextKey message) {
    const DialogParts dialog = MessageDialog(parent, {.title = title}, emblem, message);
    Button(dialog.actions, text::Ok, dialog.Closer());
    return dialog;
}

Ref<ui::Text> TitlePlate(Node frame, TextKey title) {
    const Node plate =
        Plaque(frame, "Title Plate", TitlePlateHeight, {.left = 56, .right = 56, .bottom = 4}, sprite::Ribbon);
    // `Put` aligns the top edges first, and moving up by half the height then centres the plate on
    // the frame's edge.
    Put(Floating(plate), anchor::Top, {0, TitlePlateHeight / 2});
    return Label(plate, title, {.size = 38, .heavy = true, .oneLine = true});
}

Node BackFilter(Node parent, float opacity) {
    const Node filter = Fill(parent.AddChild("Back Filter"));
    Paint(filter, {}, theme::Night.WithAlpha(opacity))->takesHits = true;
    return filter;
}

void RegisterDialogAnimations() {
    // The dialogs play these at one and a half times the speed.
    RegisterAnimation(DialogOpenClose::FrameOpenPath, {{"", animate::Scale, {{0, 0.78F}, {0.39F, 1, Ease::OutBack}}},
                                                       {"", animate::Alpha, {{0, 0}, {0.16F, 1}}}});
    RegisterAnimation(DialogOpenClose::FilterOpenPath, {{"", animate::Alpha, {{0, 0}, {0.25F, 1, Ease::Out}}}});
    // The frame is gone after 0.27 and the filter only after 0.45, so the dimming outlasts the
    // frame: 0.18 and 0.3 seconds at the raised speed.
    RegisterAnimation(DialogOpenClose::FrameClosePath, {{"", animate::Scale, {{0, 1}, {0.27F, 0.85F, Ease::In}}},
                                                        {"", animate::Alpha, {{0, 1}, {0.27F, 0, Ease::In}}}});
    RegisterAnimation(DialogOpenClose::FilterClosePath, {{"", animate::Alpha, {{0, 1}, {0.45F, 0, Ease::In}}}});
}

} // namespace scenes::widgets
