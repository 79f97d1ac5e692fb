/*
 * Switches a node on or off by the shape of a camera's viewport.
 */
#include "foundation/camera/iOSBackground.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/scene/SceneName.h"

void iOSBackground::OnFrame() {
    if (!view.activeCheckCamera || !view.activeCheckObject) {
        return;
    }
    // Stays true once set, so later scenes count too.
    titleOkFlag = titleOkFlag || engine::Scene::ActiveName() == NameOf(SceneName::Title);
    if (!titleOkFlag) {
        return;
    }
    const engine::Rect viewport = view.activeCheckCamera->viewport;
    // Exact comparison works for a centred viewport, since a full side gives (1 - 1) / 2 = 0.
    const bool spansHeight = viewport.y == 0 && viewport.height == 1;
    const bool spansWidth = viewport.x == 0 && viewport.width == 1;
    view.activeCheckObject.SetActive(spansHeight || spansWidth);
}
