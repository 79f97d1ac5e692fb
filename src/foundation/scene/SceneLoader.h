#pragma once

#include "engine/core/Ref.h"

#include <string_view>

class ISceneLoadEvent;

/// Runs one scene change at a time, and ignores requests meanwhile. Without an effect, the scene is just loaded.
class SceneLoader {
public:
    using Effect = engine::Ref<ISceneLoadEvent>;

    static bool IsActive();

    static void ChangeScene(std::string_view sceneName, Effect effect);
    static void ChangeScene(int sceneBuildIndex, Effect effect);
    /// These keep the screen covered until the load has reported its end.
    static void ChangeSceneAsync(std::string_view sceneName, Effect effect);
    static void ChangeSceneAsync(int sceneBuildIndex, Effect effect);
    /// Loads nothing: uncovers the scene that is already there.
    static void FirstScene(Effect effect);
};
