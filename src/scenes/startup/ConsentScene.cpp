/*
 * Shows the splash with an untitled dialog over it, whose labels and root go to one manager, which
 * in turn is passed to a second component on an object of its own.
 */
#include "scenes/startup/ConsentScene.h"

#include "menus/startup/ATTFirst.h"
#include "menus/startup/ATTManager.h"
#include "scenes/kit/Widgets.h"
#include "scenes/startup/Splash.h"

namespace scenes {

using namespace widgets;

void BuildConsentScene(Node scene) {
    BuildSplash(scene);

    const DialogParts panel = Dialog(Canvas(scene, "Consent", theme::order::Dialogs), {});
    // The button's press just closes the panel; the manager receives its label.
    const ATTManager::LanguageContent labels{.title = ValueLabel(panel.body, style::Heading),
                                             .message = ValueLabel(panel.body),
                                             .button = PrimaryButton(panel.actions, {}, panel.Closer()).label};
    const auto consent = scene.AddChild("ATTManager").Add<ATTManager>({panel.root, labels});
    scene.AddChild("ATTFirst").Add<ATTFirst>({consent});
}

} // namespace scenes
