/*
 * Creates one object under the scene that holds the racket and flag art, and returns its
 * component.
 */
#include "scenes/startup/RacketArt.h"

#include "match/master/RacketModelManager.h"
#include "scenes/Sprites.h"
#include "scenes/models/RacketModels.h"

namespace scenes {

Ref<RacketModelManager> BuildRacketModelManager(Node scene) {
    // Images and flags are passed whole and in table order, so positions match the sprite tables.
    return scene.AddChild("RacketModelManager")
        .Add<RacketModelManager>({.racketModels = models::RacketModels(),
                                  .racketImages = {sprite::Rackets.begin(), sprite::Rackets.end()},
                                  .racketMaterials = models::RacketMaterials(),
                                  .countryImageList = {sprite::Flags.begin(), sprite::Flags.end()}});
}

} // namespace scenes
