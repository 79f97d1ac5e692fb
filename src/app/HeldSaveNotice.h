#pragma once

#include "services/device/SystemLanguage.h"

#include <string>

/// What the player reads when another program, such as a backup, holds the save for longer than the game waits at
/// start. The save cannot be read, so this speaks the language that a first start would take. It needs no run.
namespace app::HeldSaveNotice {

std::string Text(const std::string& savePath, services::SystemLanguage system);

} // namespace app::HeldSaveNotice
