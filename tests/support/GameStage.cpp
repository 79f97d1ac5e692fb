#include "support/GameStage.h"

#include "scenes/Program.h"

namespace support {

void GameStage::Launch(int firstScene) {
    engine::Run::Program program = scenes::Program();
    program.firstScene = firstScene;
    // CONNECT: MainManager's load hook sets `WithRecords()`; go back to `Standard()` here, so that tests depend on it.
    run->Launch(std::move(program));
}

void GameStage::Equip() {
    const std::string serverUrl(DirectHttpClient::BaseUrl);
    assembly.emplace(app::Assembly::Platform{clock, save, audio, http, device, dataFolder.Path(), serverUrl});
    // A load hook does this too, but most tests launch nothing.
    MessagePack::MessagePackSerializer::SetDefaultOptions(MessagePack::MessagePackSerializerOptions::WithRecords());
}

} // namespace support
