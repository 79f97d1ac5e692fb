#include "engine/storage/DamagedFile.h"

#include "engine/core/Format.h"

#include <array>
#include <filesystem>

namespace engine {

std::optional<std::string> MoveDamagedFileAside(const std::string& path, std::error_code& error) {
    namespace fs = std::filesystem;
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = Format("{0}.damaged-{1}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) {
        return std::nullopt;
    }
    constexpr std::array Journals{"-journal", "-wal", "-shm"};
    for (const std::string_view journal : Journals) {
        const std::string file = path + std::string(journal);
        if (fs::exists(file, error)) {
            fs::rename(file, aside + std::string(journal), error);
        }
        if (error) {
            return std::nullopt;
        }
    }
    return aside;
}

} // namespace engine
