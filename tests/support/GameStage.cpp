#include "support/GameStage.h"

#include "server/Url.h"

namespace support {

void GameStage::Equip() {
    Stage::Equip();
    engine::Provide<services::Device>(device);
    engine::Provide<engine::HttpClient>(http);
    Url::Register({.production = std::string(DirectHttpClient::BaseUrl)});
    MessagePack::MessagePackSerializer::SetDefaultOptions(MessagePack::MessagePackSerializerOptions::WithRecords());
}

} // namespace support
