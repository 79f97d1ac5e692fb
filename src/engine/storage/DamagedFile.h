#pragma once

#include <optional>
#include <string>
#include <system_error>

namespace engine {

/// Moves a damaged file out of the way, so that a new one can begin in its place, and keeps it untouched for whoever
/// wants to look at it. The new name is the first free one of "<path>.damaged", "<path>.damaged-2" and so on.
/// Gives it, or nothing with `error` set when the file could not be moved.
std::optional<std::string> MoveDamagedFileAside(const std::string& path, std::error_code& error);

/// Whether an SQLite result code says that a database file is damaged, or is not ours: the plain error is what a
/// statement gives where a table or an index of the name that we use is not the one that we made.
bool TellsOfDamagedDatabase(int sqliteCode);

} // namespace engine
