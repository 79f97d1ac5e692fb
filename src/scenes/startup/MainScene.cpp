#include "scenes/startup/MainScene.h"

#include "scenes/startup/RacketArt.h"

namespace scenes {

void BuildMainScene(Node scene) {
    BuildRacketModelManager(scene);
}

} // namespace scenes
