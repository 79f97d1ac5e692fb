#pragma once

#include "engine/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

class ISceneLoadEvent;

/// Takes a scene change through its steps, one a frame. Its node outlives scenes and is active only during a change.
class SceneLoaderThread final : public engine::Component {
public:
    enum class Kind { Change, ChangeAsync, FirstScene };

    bool IsActive() const { return isActive; }

    /// The index counts only when the name is empty. The first step is taken before this returns.
    void Request(Kind kind, int buildIndex, std::string_view name, Ref<ISceneLoadEvent> effect);

    void OnFrame() override { update(); }

private:
    enum class Mode { Start, FadeOut, Idle, FadeIn, End };

    void update();
    void Begin();
    void BeginLoad();
    void Load() const;
    Task<> LoadAsync() const;
    void Finish();

    Kind kind = Kind::Change;
    int sceneBuildIndex = 0;
    std::string sceneName;
    Ref<ISceneLoadEvent> iSceneLoadEvent;
    Mode mode = Mode::Start;
    std::optional<Task<>> asyncOperation;
    bool isActive = false;
};
