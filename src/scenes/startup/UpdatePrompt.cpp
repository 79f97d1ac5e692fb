/*
 * Registers a builder for the update prompt under the path that its manager names. When it runs,
 * the manager is put on the root first, so that both buttons can be bound to it, and Connect
 * passes it the finished parts.
 */
#include "scenes/startup/UpdatePrompt.h"

#include "menus/startup/UpdateInductionManager.h"
#include "scenes/kit/Overlays.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;

void BuildUpdatePrompt(Node root) {
    const auto prompt = root.Add<UpdateInductionManager>();
    const DialogParts dialog =
        MessageDialog(MakeCanvas(root, theme::order::UpdatePrompt), {.title = text::UpdateTitle, .canCloseBack = false},
                      {sprite::IconDownload, theme::Mint, 112});
    const auto message = ValueLabel(dialog.body);
    // Neither button closes the dialog itself; both leave that to the manager. This one's root is
    // handed over as well.
    const auto later = QuietButton(dialog.actions, text::Later, Bind(prompt, &UpdateInductionManager::TapCloseButton));
    PrimaryButton(dialog.actions, text::Update, Bind(prompt, &UpdateInductionManager::TapUpdateButton));
    prompt->Connect({.dialog = dialog.root, .inductionText = message, .closeButton = later.root});
}

} // namespace

void RegisterUpdatePrompt() {
    RegisterTemplate(UpdateInductionManager::ResourcePath, BuildUpdatePrompt);
}

} // namespace scenes
