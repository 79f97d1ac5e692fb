/*
 * Pairs the target, a scene name or a build index, with a new fade and passes both to the loader,
 * either for a plain or for an asynchronous change.
 */
#include "foundation/scene/SceneChange.h"

#include "engine/assets/Resources.h"
#include "foundation/scene/FadeCanvasGroup.h"
#include "foundation/scene/SceneLoader.h"

void SceneChange::FadeCanvasGroup(std::string_view sceneName) {
    SceneLoader::ChangeScene(sceneName, CreateSceneChangeFadeCanvasGroup());
}

void SceneChange::FadeCanvasGroup(int sceneBuildIndex) {
    SceneLoader::ChangeScene(sceneBuildIndex, CreateSceneChangeFadeCanvasGroup());
}

void SceneChange::FadeCanvasGroupAsync(std::string_view sceneName) {
    SceneLoader::ChangeSceneAsync(sceneName, CreateSceneChangeFadeCanvasGroup());
}

void SceneChange::FadeCanvasGroupAsync(int sceneBuildIndex) {
    SceneLoader::ChangeSceneAsync(sceneBuildIndex, CreateSceneChangeFadeCanvasGroup());
}

Ref<SceneChangeEffect::FadeCanvasGroup> SceneChange::CreateSceneChangeFadeCanvasGroup() {
    using Effect = SceneChangeEffect::FadeCanvasGroup;
    // Each change needs its own copy, because the fade destroys its node in `LoadEnd`.
    const Node copy = engine::Resources::Load<engine::Blueprint>(Effect::ResourcePath)->Instantiate();
    // The copy stays hidden until the fade begins and activates its own node.
    copy.SetActive(false);
    return copy.Get<Effect>();
}
