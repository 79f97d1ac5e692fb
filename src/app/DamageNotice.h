#pragma once

#include <string>

/// What the player reads at start when data that the game keeps was damaged, moved aside and begun anew, or when the
/// game's own server could not use its folder at all, or found it held by another program: in the language of the first
/// screen, which is the stored one, or else the one that a first start chooses. The run must be equipped, as it reads
/// the save and the text table.
namespace app::DamageNotice {

std::string Save(const std::string& keptAs);
std::string Server(const std::string& keptAs);
/// The game then plays on without rankings and presents.
std::string ServerOffline(const std::string& folder);
/// Another program holds the server's data for longer than the game waits, so that the game plays on as offline.
std::string ServerHeld(const std::string& folder);

} // namespace app::DamageNotice
