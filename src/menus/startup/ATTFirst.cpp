/*
 * Starts the title music and passes LoadMain to Check, which runs it at once; if that throws, the
 * error is logged and LoadMain is called directly.
 */
#include "menus/startup/ATTFirst.h"

#include "engine/scene/Scene.h"
#include "foundation/scene/SceneName.h"
#include "foundation/sound/SoundManager.h"
#include "menus/startup/ATTManager.h"

namespace {

void LoadMain() {
    engine::Scene::Load(NameOf(SceneName::Main));
}

} // namespace

void ATTFirst::OnCreate() {
    Kitebase::Sound::SoundManager::PlayBgm(SoundName::Bgm::BGM_Title);
    try {
        view.attManager->Check(LoadMain);
    } catch (const std::exception& error) {
        Log::Error("ATTFirst error: {0}", error);
        LoadMain();
    }
}
