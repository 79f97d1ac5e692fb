#include "engine/storage/DamagedFile.h"

#include "engine/core/Format.h"

#include <sqlite3.h>

#include <filesystem>

namespace engine {

std::optional<std::string> MoveDamagedFileAside(const std::string& path, std::error_code& error) {
    std::string aside = path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = Format("{0}.damaged-{1}", path, number);
    }
    std::filesystem::rename(path, aside, error);
    if (error) {
        return std::nullopt;
    }
    return aside;
}

bool TellsOfDamagedDatabase(int sqliteCode) {
    return sqliteCode == SQLITE_CORRUPT || sqliteCode == SQLITE_NOTADB || sqliteCode == SQLITE_ERROR;
}

} // namespace engine
