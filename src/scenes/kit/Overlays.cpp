/*
 * Builds the layers that lie over a scene: waiting overlays, the communication error, the save
 * notice and the fade. The communication panel is built straight into a scene, while the other
 * three are registered as blueprints under the paths of their classes. Each builder leaves its
 * overlays or cards hidden, apart from the fade, and hands them to a component on the canvas or
 * root above them, which stays active.
 */
#include "scenes/kit/Overlays.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/dialog/LoadingManager.h"
#include "foundation/dialog/SaveNotice.h"
#include "foundation/scene/FadeCanvasGroup.h"
#include "scenes/Sprites.h"
#include "scenes/Texts.h"
#include "scenes/kit/Dialog.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Screen.h"

namespace scenes::widgets {
namespace {

/// It takes touches at once but fades in after a moment, so that a quick answer shows no flash.
Node BuildWaitingOverlay(Node canvas) {
    const Node overlay = Hidden(Fill(canvas.AddChild("Loading")));
    BackFilter(overlay, 0.6F);
    Put(Picture(overlay, sprite::Panel, {272, 252}), anchor::Center, {0, -24});
    Put(Label(overlay, text::Loading, style::Note), anchor::Center, {0, -92}, {236, 48});
    // The overlay is fully transparent until 0.12 seconds and complete at 0.3, so an answer within
    // 0.12 seconds shows nothing.
    Animate(overlay, {.tracks = {{"", engine::animate::Alpha, {{0.12F, 0}, {0.3F, 1}}}}});
    return overlay;
}

Node BuildErrorPanel(Node canvas) {
    const DialogParts dialog = MessageDialog(canvas, {.title = text::ConnectionErrorTitle},
                                             {sprite::IconWarning, theme::Gold}, text::ConnectionError);
    // The button calls the communication panel rather than the dialog's own `Closer`, so the
    // closing goes through the class that is given this panel.
    Button(dialog.actions, text::Ok, CommunicationPanel::CloseError);
    return dialog.root;
}

void BuildLoadingManager(Node root) {
    const Node overlay = BuildWaitingOverlay(MakeCanvas(root, theme::order::Loading));
    // The spinner is a bare picture here because the manager is given it directly. The
    // communication panel uses `Spinner` instead, which brings its own effect.
    root.Add<Kitebase::Utility::LoadingManager>({overlay, NodeOf(Picture(overlay, sprite::Spinner))});
}

Node SaveMessage(Node card, TextKey title, TextKey text, Sprite icon, Color color) {
    // Named after its title, so two messages with the same title get the same name unless the
    // caller renames one.
    const Node message = Named(Column(card, 10), std::string(title.name));
    const Node heading = Row(message, 14);
    Picture(heading, icon, Vec2(44), color);
    Label(heading, title, {.size = 32, .color = color, .heavy = true, .oneLine = true});
    Label(message, text, {.size = 26});
    return message;
}

/// Over all of the screen, which no longer takes touches, and without an animation, as no frame plays.
Node BuildHeldAtQuit(Node canvas) {
    const Node screen = Hidden(Fill(canvas.AddChild("Held At Quit")));
    BackFilter(screen, 0.6F);
    const ui::Padding padding{.left = 32, .top = 30, .right = 32, .bottom = 34};
    // The width is the canvas less a margin on both sides. The height of 0 is left to the fitter.
    const Node card =
        Put(Column(screen, 18, padding), anchor::Center, {0, 0}, {ui::CanvasSize.x - 2 * theme::Margin, 0});
    card.Add<ui::SizeFitter>(ui::Axis::Vertical);
    Paint(card, sprite::Panel);
    Picture(card, sprite::IconClock, Vec2(64), theme::Gold);
    Label(card, text::SavingHeldAtQuit, {.size = 30});
    return screen;
}

/// Below the top bar of any screen, so that the score and the coins stay in view.
void BuildSaveNotice(Node root) {
    constexpr float Below = 118;
    constexpr float Slide = 40;
    const Node canvas = MakeCanvas(root, theme::order::SaveNotice);
    const ui::Padding padding{.left = 28, .top = 22, .right = 28, .bottom = 26};
    // The card is hidden, but the canvas around it is not, since the held-at-quit screen shares
    // that canvas.
    const Node card = Hidden(Put(Named(Column(canvas, 0, padding), "Save Notice"), anchor::Top, {0, -Below},
                                 {ui::CanvasSize.x - 2 * theme::Margin, 0}));
    card.Add<ui::SizeFitter>(ui::Axis::Vertical);
    Paint(card, sprite::Panel);
    // `failing` and `held` have the same title, so the second is renamed to tell them apart.
    // `heldAtQuit` hangs on the canvas and not on the card, so it can cover the screen and takes
    // no part in the card's fading and sliding.
    const SaveNotice::View view{
        .notice = card,
        .failing = SaveMessage(card, text::SaveFailingTitle, text::SaveFailing, sprite::IconWarning, theme::Coral),
        .held = Named(SaveMessage(card, text::SaveFailingTitle, text::SaveHeld, sprite::IconWarning, theme::Coral),
                      "SaveHeld"),
        .working = SaveMessage(card, text::SaveWorksAgainTitle, text::SaveWorksAgain, sprite::IconCheck, theme::Mint),
        .heldAtQuit = BuildHeldAtQuit(canvas),
    };
    // The card fades out during its last 0.4 seconds. `ShownSeconds` has to stay above 0.65, or
    // this key would come before the end of the fade-in at 0.25.
    constexpr float Leaves = SaveNotice::ShownSeconds - 0.4F;
    // The card starts at 40 - 118 = -78 and slides down to -118, the place that `Put` gave it.
    // Changing `Below` moves both together.
    Animate(card,
            {.tracks = {{"", engine::animate::Alpha, {{0, 0}, {0.25F, 1}, {Leaves, 1}, {SaveNotice::ShownSeconds, 0}}},
                        {"", engine::animate::AnchoredY, {{0, Slide - Below}, {0.3F, -Below, engine::Ease::Out}}}}});
    root.Add<SaveNotice>(view);
}

void BuildFade(Node root) {
    // Ten frames each way: a sixth of a second.
    constexpr float AlphaPerFrame = 0.1F;
    BackFilter(MakeCanvas(root, theme::order::Fade), 1);
    // The group sits on the root, above the canvas with the opaque filter, and is made first
    // because the fade component takes it as its argument.
    root.Add<SceneChangeEffect::FadeCanvasGroup>({root.Add<ui::Group>()})->speed = AlphaPerFrame;
}

} // namespace

void RegisterTemplate(std::string_view path, void (*build)(Node)) {
    // The function keeps only a view of the path and makes the string when it runs, so the
    // characters must outlive the registration. The callers here pass constants of the classes.
    engine::Resources::Register<engine::Blueprint>(path, [path, build] {
        return engine::Blueprint{std::string(path), build};
    });
}

void BuildCommunicationPanel(Node scene) {
    const Node canvas = Canvas(scene, "CommunicationPanel", theme::order::Communication);
    const Node loading = BuildWaitingOverlay(canvas);
    Spinner(loading);
    // The error panel is added after the loading overlay and so lies in front of it.
    canvas.Add<CommunicationPanel>({loading, BuildErrorPanel(canvas)});
}

void RegisterOverlays() {
    RegisterTemplate(Kitebase::Utility::LoadingManager::ResourcePath, BuildLoadingManager);
    RegisterTemplate(SaveNotice::ResourcePath, BuildSaveNotice);
    RegisterTemplate(SceneChangeEffect::FadeCanvasGroup::ResourcePath, BuildFade);
}

} // namespace scenes::widgets
