#pragma once

#include <string>

/// What the player reads at start when data that the game keeps was damaged, moved aside and begun anew: in the
/// language of the first screen, which is the stored one, or else the one that a first start chooses. The run must be
/// equipped, as it reads the save and the text table.
namespace app::DamageNotice {

std::string Save(const std::string& keptAs);
std::string Server(const std::string& keptAs);

} // namespace app::DamageNotice
