/*
 * Runs a scene change as a state machine: `Request` stores what to load and takes the first step,
 * then `update` polls the effect once a frame until it reports each phase done. A change goes
 * through FadeOut, Idle, FadeIn and End; a first scene enters at Idle and so skips the load.
 * `Finish` resets the state, without which the next request would be refused.
 */
#include "foundation/scene/SceneLoaderThread.h"

#include "engine/scene/Scene.h"
#include "foundation/scene/ISceneLoadEvent.h"

void SceneLoaderThread::Request(Kind kind, int buildIndex, std::string_view name, Ref<ISceneLoadEvent> effect) {
    if (isActive) {
        return;
    }
    this->kind = kind;
    sceneBuildIndex = buildIndex;
    sceneName = name;
    iSceneLoadEvent = effect;
    // `mode` and `isActive` are untouched on this path, so the next request is accepted at once.
    if (!effect) {
        Load();
        return;
    }
    isActive = true;
    GetNode().SetActive(true);
    update();
}

void SceneLoaderThread::update() {
    switch (mode) {
    case Mode::Start:
        Begin();
        break;
    case Mode::FadeOut:
        if (iSceneLoadEvent->LoadEffectOut()) {
            BeginLoad();
            mode = Mode::Idle;
        }
        break;
    case Mode::Idle:
        // Outside ChangeAsync `asyncOperation` is empty and the effect alone decides. While a task
        // is running, `LoadEffectIdle` is not called at all.
        if ((!asyncOperation || asyncOperation->IsDone()) && iSceneLoadEvent->LoadEffectIdle()) {
            mode = Mode::FadeIn;
        }
        break;
    case Mode::FadeIn:
        if (iSceneLoadEvent->LoadEffectIn()) {
            mode = Mode::End;
        }
        break;
    case Mode::End:
        iSceneLoadEvent->LoadEnd();
        Finish();
        break;
    }
}

void SceneLoaderThread::Begin() {
    if (kind == Kind::FirstScene) {
        iSceneLoadEvent->LoadFirst();
        mode = Mode::Idle;
    } else {
        iSceneLoadEvent->LoadStart();
        mode = Mode::FadeOut;
    }
}

void SceneLoaderThread::BeginLoad() {
    if (kind == Kind::ChangeAsync) {
        asyncOperation = LoadAsync();
    } else {
        Load();
    }
}

void SceneLoaderThread::Load() const {
    if (sceneName.empty()) {
        engine::Scene::Load(sceneBuildIndex);
    } else {
        engine::Scene::Load(sceneName);
    }
}

Task<> SceneLoaderThread::LoadAsync() const {
    Load();
    co_await engine::NextFrame();
}

void SceneLoaderThread::Finish() {
    sceneBuildIndex = 0;
    sceneName.clear();
    iSceneLoadEvent = nullptr;
    mode = Mode::Start;
    asyncOperation.reset();
    GetNode().SetActive(false);
    isActive = false;
}
