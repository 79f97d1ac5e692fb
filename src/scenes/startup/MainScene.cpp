#include "scenes/startup/MainScene.h"

#include "scenes/ads/AdAssets.h"
#include "scenes/startup/RacketArt.h"

namespace scenes {

void BuildMainScene(Node scene) {
    BuildRacketModelManager(scene);
    BuildAppOpenAd(scene);
}

} // namespace scenes
