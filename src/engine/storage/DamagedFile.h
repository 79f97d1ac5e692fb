#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace SQLite {
class Database;
class Exception;
} // namespace SQLite

namespace engine {

/// Moves a damaged file out of the way, so that a new one can begin in its place, and keeps it untouched for whoever
/// wants to look at it. The new name is the first free one of "<path>.damaged", "<path>.damaged-2" and so on. A journal
/// that SQLite keeps beside it goes with it, under the new name, so that the copy stays whole and the new file has
/// none. Gives the new name, or nothing with `error` set when the file could not be moved.
std::optional<std::string> MoveDamagedFileAside(const std::string& path, std::error_code& error);

/// Whether an SQLite result code says that a database file is damaged, or is not ours: the plain error is what a
/// statement gives where a table or an index of the name that we use is not the one that we made.
bool TellsOfDamagedDatabase(int sqliteCode);

/// Whether a failed write says that the file will take none: it is damaged, it has a constraint, a type or a trigger
/// that we did not make, or it opened for reading only. No room, no lock or a folder that refuses files says nothing of
/// the file itself.
bool TellsOfRefusedWrites(const SQLite::Exception& error);

/// Whether another connection has the lock that was waited for: busy is another program's, locked one of this
/// process's. The file itself may well be sound.
bool TellsOfHold(const SQLite::Exception& error);

/// One turn of a busy handler's wait for another program that holds the file: false once `until` has come, and
/// otherwise true after a short sleep that ends no later than then.
bool AwaitHold(std::chrono::steady_clock::time_point until);

/// Tries `writes`, which stand for every kind that the owner makes, in a transaction that is then taken back. True
/// where they fail as `TellsOfRefusedWrites` says.
bool RefusesWrites(SQLite::Database& database, const std::function<void()>& writes);

} // namespace engine
