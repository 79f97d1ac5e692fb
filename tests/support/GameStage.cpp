#include "support/GameStage.h"

#include "engine/scene/Scene.h"
#include "foundation/data/Data.h"
#include "foundation/scene/SceneLoader.h"
#include "scenes/Program.h"

namespace support {

void GameStage::Launch(int firstScene) {
    engine::Run::Program program = scenes::Program();
    program.firstScene = firstScene;
    // Installing the records is now up to the load hook.
    MessagePack::MessagePackSerializer::SetDefaultOptions(MessagePack::MessagePackSerializerOptions::Standard());
    run->Launch(std::move(program));
}

void GameStage::BecomeRegular() {
    Data::SetTutorialPlay(1);
    Data::SetFirstFreeGacha(false);
    Data::SetIsOpenFreeGacha(true);
    Data::SetLoginBonusDateTime(engine::Use<engine::Clock>().UtcNow());
}

void GameStage::GiveCoins(int count) {
    Data::GetCoin(count, Velloran::Api::Shared::History::GetCoinType::Present);
}

void GameStage::LaunchAsRegular(SceneName scene) {
    BecomeRegular();
    // A game started in a later scene comes back to it after start-up.
    Launch(static_cast<int>(scene == SceneName::Title ? SceneName::ATT : scene));
    if (!Reaches(scene)) {
        throw std::runtime_error("start-up did not reach " + std::string(NameOf(scene)));
    }
}

bool GameStage::IsOpen(SceneName scene) {
    return engine::Scene::ActiveIndex() == static_cast<int>(scene) && !SceneLoader::IsActive();
}

bool GameStage::Reaches(SceneName scene, double limitSeconds) {
    return Until([scene] { return IsOpen(scene); }, limitSeconds);
}

void GameStage::Equip() {
    assembly.emplace(app::Assembly::Platform{clock, save, audio, http, device, dataFolder.Path(), serverUrl});
    // A load hook does this too, but most tests launch nothing.
    MessagePack::MessagePackSerializer::SetDefaultOptions(MessagePack::MessagePackSerializerOptions::WithRecords());
}

} // namespace support
