/*
 * Waits one frame, then loads the chosen scene by name.
 */
#include "foundation/scene/LoadCushion.h"

#include "engine/scene/Scene.h"

Routine LoadCushion::LoadNext() const {
    co_await engine::NextFrame();
    engine::Scene::Load(NameOf(toScene));
}
