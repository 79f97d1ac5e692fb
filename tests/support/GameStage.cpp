#include "support/GameStage.h"

namespace support {

void GameStage::Equip() {
    Stage::Equip();
    engine::Provide<services::Device>(device);
}

} // namespace support
