#pragma once

#include "engine/core/Ref.h"
#include "foundation/scene/SceneName.h"

#include <string_view>

namespace SceneChangeEffect {
class FadeCanvasGroup;
}

/// Changes the scene behind a fade. A request made while a change is running is ignored.
class SceneChange {
public:
    static void FadeCanvasGroup(SceneName scene) { FadeCanvasGroup(NameOf(scene)); }
    static void FadeCanvasGroup(std::string_view sceneName);
    static void FadeCanvasGroup(int sceneBuildIndex);
    static void FadeCanvasGroupAsync(std::string_view sceneName);
    static void FadeCanvasGroupAsync(int sceneBuildIndex);

    /// A fresh, inactive copy of the fade.
    static engine::Ref<SceneChangeEffect::FadeCanvasGroup> CreateSceneChangeFadeCanvasGroup();
};
