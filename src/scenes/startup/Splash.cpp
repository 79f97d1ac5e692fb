/*
 * Draws the title's backdrop and logo, the loading caption in the middle and a spinner 100 units
 * above it.
 */
#include "scenes/startup/Splash.h"

#include "scenes/kit/Widgets.h"
#include "scenes/title/Showcase.h"

namespace scenes {

using namespace widgets;

void BuildSplash(Node scene) {
    BuildTitleBackdrop(scene);
    const Node canvas = Canvas(scene, "Splash", theme::order::Screen);
    BuildLogo(canvas);
    Put(Spinner(canvas), anchor::Center, {0, 100});
    Put(Label(canvas, text::Loading, style::Note), anchor::Center, {}, {400, 48});
}

} // namespace scenes
