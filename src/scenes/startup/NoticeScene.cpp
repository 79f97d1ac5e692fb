#include "scenes/startup/NoticeScene.h"

#include "engine/ui/Canvas.h"
#include "foundation/dialog/StartupNotices.h"
#include "scenes/kit/Widgets.h"
#include "scenes/title/Showcase.h"

namespace scenes {

using namespace widgets;

void BuildNoticeScene(Node scene) {
    BuildTitleBackdrop(scene);
    const Node canvas = Canvas(scene, "Notices", theme::order::Screen);
    const Node logo = NodeOf(BuildLogo(canvas));

    const Node waiting = Hidden(Fill(canvas.AddChild("Waiting")));
    Put(Spinner(waiting), anchor::Center, {0, 100});
    const Ref<ui::Text> waitingFor = Named(ValueLabel(waiting, style::Note), "WaitingFor Label");
    Put(waitingFor, anchor::Center, {0, -20}, {ui::CanvasSize.x - 80, 96});

    // Wide, and in smaller type than a dialog's, for the path of a file in it.
    DialogParts notice =
        MessageDialog(canvas, {.canCloseBack = false, .width = WideDialog}, {sprite::IconWarning, theme::Gold});
    notice.root.SetName("StartupNotice Dialog");
    const Ref<ui::Text> message = ValueLabel(notice.body, {.size = 28});
    // Below the logo, which stays whole, and bright over the backdrop, however tall the notice grows.
    constexpr float BelowLogo = 12;
    Put(notice.frame, anchor::Top, {0, logo.AnchoredPosition().y - logo.Size().y - BelowLogo});
    logo.MoveToFront();
    Button(notice.actions, text::Ok, notice.Closer());
    canvas.Add<StartupNotices>({waiting, waitingFor, notice.openClose, message});
}

} // namespace scenes
