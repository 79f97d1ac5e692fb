#pragma once

#include <string>
#include <vector>

/// Sees every exception as it is thrown, so that a bug is noticed even where the game catches it and carries on.
namespace playtest::ThrowWatch {

/// The exceptions since the last call that only a bug can raise: logic errors, empty optionals and the like. A
/// debugger shows where with `break playtest::ThrowWatch::NoteBug`.
std::vector<std::string> TakeBugs();

} // namespace playtest::ThrowWatch
