#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace support {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quillspar-test-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Read(std::string_view file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(PathOf(file), std::ios::binary).rdbuf();
    return bytes.str();
}

void TemporaryFolder::Write(std::string_view file, std::string_view bytes) const {
    std::ofstream(PathOf(file), std::ios::binary) << bytes;
}

} // namespace support
