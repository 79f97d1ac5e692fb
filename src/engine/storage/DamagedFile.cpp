#include "engine/storage/DamagedFile.h"

#include "engine/core/Format.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

/// What SQLite may keep beside a database, named after it.
constexpr std::array<std::string_view, 3> Companions{"-wal", "-shm", "-journal"};

/// Where that cannot be told, the move itself will fail and say why.
bool Exists(const std::string& path) {
    std::error_code unknown;
    return std::filesystem::exists(path, unknown);
}

/// Neither it nor a companion of that name is there.
bool IsFree(const std::string& path) {
    return !Exists(path) && std::ranges::none_of(Companions, [&](std::string_view companion) {
        return Exists(path + std::string(companion));
    });
}

} // namespace

std::optional<std::string> MoveDamagedFileAside(const std::string& path, std::error_code& error) {
    std::string aside = path + ".damaged";
    for (int number = 2; !IsFree(aside); ++number) {
        aside = Format("{0}.damaged-{1}", path, number);
    }
    std::filesystem::rename(path, aside, error);
    for (const std::string_view companion : Companions) {
        if (!error && Exists(path + std::string(companion))) {
            std::filesystem::rename(path + std::string(companion), aside + std::string(companion), error);
        }
    }
    if (error) {
        return std::nullopt;
    }
    return aside;
}

bool TellsOfDamagedDatabase(int sqliteCode) {
    return sqliteCode == SQLITE_CORRUPT || sqliteCode == SQLITE_NOTADB || sqliteCode == SQLITE_ERROR;
}

bool TellsOfRefusedWrites(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    // Only the plain code: the others of its kind blame the folder, or a lock file, and not the database.
    return TellsOfDamagedDatabase(code) || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH ||
           error.getExtendedErrorCode() == SQLITE_READONLY;
}

bool AwaitHold(std::chrono::steady_clock::time_point until) {
    // Short against the waits that it serves, and long enough to cost nothing while it lasts.
    constexpr std::chrono::milliseconds Step{5};
    const auto left = until - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
        return false;
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, Step));
    return true;
}

bool TellsOfHold(const SQLite::Exception& error) {
    constexpr int PrimaryCode = 0xFF;
    const int code = error.getErrorCode() & PrimaryCode;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool RefusesWrites(SQLite::Database& database, const std::function<void()>& writes) try {
    const SQLite::Transaction transaction(database);
    writes();
    return false;
} catch (const SQLite::Exception& error) {
    return TellsOfRefusedWrites(error);
}

} // namespace engine
