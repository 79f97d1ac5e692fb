#pragma once

#include <string>
#include <vector>

namespace playtest {

/// The keys that the game reads from its save, with a few of each numbered family.
std::vector<std::string> StoredKeys();

} // namespace playtest
