/*
 * Assembles the splash, the racket art, the opening ad and two objects that carry the notification
 * and the main component.
 */
#include "scenes/startup/MainScene.h"

#include "foundation/debug/OverlayFPSCounter.h"
#include "menus/reminder/LocalNotification.h"
#include "menus/startup/MainManager.h"
#include "scenes/ads/AdAssets.h"
#include "scenes/startup/RacketArt.h"
#include "scenes/startup/Splash.h"

namespace scenes {
namespace {

Node BuildDeveloperConsole(Node scene) {
    const Node console = scene.AddChild("Developer Console");
    // Switched off before the counter is added, and still off when the main component receives it.
    console.SetActive(false);
    console.Add<OverlayFPSCounter>();
    return console;
}

} // namespace

void BuildMainScene(Node scene) {
    BuildSplash(scene);
    BuildRacketModelManager(scene);
    BuildAppOpenAd(scene);
    scene.AddChild("LocalNotification").Add<LocalNotification>();
    scene.AddChild("MainManager").Add<MainManager>({BuildDeveloperConsole(scene)});
}

} // namespace scenes
