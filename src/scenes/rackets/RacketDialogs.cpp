/*
 * Builds the racket screen's dialogs under a canvas and binds their buttons. The grip dialog has
 * the most to it: a preview and two sliders are built first, then handed to one RacketModelPosSet
 * on the dialog's root, which both sliders and both buttons call. The other two only tell the
 * player something.
 */
#include "scenes/rackets/RacketDialogs.h"

#include "menus/racket/RacketModelPosSet.h"
#include "menus/racket/RacketOpenDialog.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;

/// A racket over a finger that stays where it is; gives the racket.
Ref<ui::Image> GripPreview(Node body) {
    const Node window = Box(body, "Grip Preview", {0, 400});
    Paint(window, sprite::Round24, theme::Ink);
    const Node stage = Put(window.AddChild("Stage"), anchor::Center, {0, 8});
    // The scale applies to all that the stage holds: the touch point's -18 comes to about -28 in
    // the window, and the finger's 96 to about 149.
    stage.SetLocalScale(Vec3(1.55F));
    const auto racket = Named(Picture(stage, sprite::Rackets.front()), "Grip Racket");

    // A sibling of the racket, not its child, so that moving the racket's picture leaves the
    // finger and the ring where they are.
    const Node touch = Put(stage.AddChild("Touch"), anchor::Center, {0, -18});
    Pulse(NodeOf(Picture(touch, sprite::Ring, Vec2(34), theme::Gold)));
    const Node finger = NodeOf(Picture(touch, sprite::Finger, Vec2(96)));
    // The turn below is made about this pivot, so the rest of the picture swings round the
    // pressing point.
    finger.SetPivot({0.25F, 0.875F});
    // From the left, so that it leaves the handle in view.
    finger.SetLocalEulerAngles({0, 0, -55});
    return racket;
}

Ref<ui::Slider> GripSlider(Node body, TextKey caption) {
    const Node row = Named(Row(body), std::string(caption.name));
    Sized(Label(row, caption, style::Caption), {140, 0});
    // The range is the same both ways, so the middle of the slider is 0, and whole numbers keep it
    // to even steps.
    const auto slider = Slider(row, -RacketModelPosSet::SliderReach, RacketModelPosSet::SliderReach);
    slider->wholeNumbers = true;
    Flex(NodeOf(slider).Parent());
    return slider;
}

} // namespace

Ref<DialogOpenClose> BuildGripDialog(Node canvas) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Grip, .closeButton = true});
    Label(dialog.body, text::GripNote, style::Note);
    const auto racket = GripPreview(dialog.body);
    const Node sliders = Column(dialog.body, 0);
    const auto sideways = GripSlider(sliders, text::GripSideways);
    const auto height = GripSlider(sliders, text::GripHeight);

    // This needs the racket and both sliders, so it comes after them and before the bindings that
    // call it. Each slider is bound together with itself, which tells the handler whose value has
    // changed.
    const auto grip = dialog.root.Add<RacketModelPosSet>({dialog.openClose, racket, sideways, height});
    sideways->onValueChanged.Add(Bind(grip, &RacketModelPosSet::RacketGripPosXSet, sideways));
    height->onValueChanged.Add(Bind(grip, &RacketModelPosSet::RacketGripPosYSet, height));
    Button(dialog.actions, text::DefaultGrip, Bind(grip, &RacketModelPosSet::SetDefault));
    PrimaryButton(dialog.actions, text::Save, Bind(grip, &RacketModelPosSet::SaveModelPos));
    return dialog.openClose;
}

Ref<DialogOpenClose> BuildLockedRacketDialog(Node canvas) {
    return Notice(canvas, text::RacketLocked, {.icon = sprite::GiftBox, .size = 150}, text::RacketLockedNote).openClose;
}

Node BuildRacketOpenDialog(Node canvas) {
    const DialogParts dialog = Dialog(canvas, {.title = text::RacketUnlocked});
    const Node showcase = Box(dialog.body, "Showcase", {0, 220});
    Rays(showcase, 340);
    Picture(showcase, sprite::Rackets.front(), Vec2(200));
    Label(dialog.body, text::RacketUnlockedNote);
    const auto notice = dialog.root.Add<RacketOpenDialog>(dialog.openClose);
    // There is no close button in the title here, so Ok is bound to the component's own Close.
    Button(dialog.actions, text::Ok, Bind(notice, &RacketOpenDialog::Close));
    return dialog.root;
}

} // namespace scenes
