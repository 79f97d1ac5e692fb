/*
 * Resolves assets from the executable's own location, so the working directory does not matter,
 * and reads them whole as bytes.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::Assets {

std::string Path(std::string_view asset) {
    // Worked out once: a program at /opt/game/bin/game has its root under /opt/game/share.
    static const std::filesystem::path root =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quillspar";
    return root / asset;
}

std::string Read(std::string_view asset) {
    const std::string path = Path(asset);
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Missing(path);
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void CheckComplete() {
    // The manifest names one asset per line, and is itself reported as missing if absent.
    std::istringstream manifest(Read("manifest.txt"));
    for (std::string asset; std::getline(manifest, asset);) {
        if (const std::string path = Path(asset); !std::filesystem::exists(path)) {
            throw Missing(path);
        }
    }
}

} // namespace engine::Assets
