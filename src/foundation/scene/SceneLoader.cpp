/*
 * Hands each scene request to a single component, which is made by the first call that needs it,
 * on a node that stays inactive until a change with an effect begins. `IsActive` just looks, and
 * creates nothing.
 */
#include "foundation/scene/SceneLoader.h"

#include "foundation/scene/SceneLoaderThread.h"

namespace {

using Kind = SceneLoaderThread::Kind;

RunLocal<Ref<SceneLoaderThread>> sceneLoaderThread;

SceneLoaderThread& Thread() {
    if (!*sceneLoaderThread) {
        const Node node = Node::Create("SceneLoaderThread");
        node.KeepAcrossScenes();
        node.SetActive(false);
        *sceneLoaderThread = node.Add<SceneLoaderThread>();
    }
    return **sceneLoaderThread;
}

} // namespace

bool SceneLoader::IsActive() {
    return *sceneLoaderThread && (*sceneLoaderThread)->IsActive();
}

void SceneLoader::ChangeScene(std::string_view sceneName, Effect effect) {
    Thread().Request(Kind::Change, 0, sceneName, effect);
}

void SceneLoader::ChangeScene(int sceneBuildIndex, Effect effect) {
    Thread().Request(Kind::Change, sceneBuildIndex, {}, effect);
}

void SceneLoader::ChangeSceneAsync(std::string_view sceneName, Effect effect) {
    Thread().Request(Kind::ChangeAsync, 0, sceneName, effect);
}

void SceneLoader::ChangeSceneAsync(int sceneBuildIndex, Effect effect) {
    Thread().Request(Kind::ChangeAsync, sceneBuildIndex, {}, effect);
}

void SceneLoader::FirstScene(Effect effect) {
    // Without an effect there is nothing to uncover, and a request would go straight to `Load`,
    // which would load build index 0.
    if (effect) {
        Thread().Request(Kind::FirstScene, 0, {}, effect);
    }
}
