#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new, empty folder, which is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view file) const { return path_ + "/" + std::string(file); }

    /// Empty when there is no such file.
    std::string Read(std::string_view file) const;
    void Write(std::string_view file, std::string_view bytes) const;

private:
    std::string path_;
};

} // namespace support
