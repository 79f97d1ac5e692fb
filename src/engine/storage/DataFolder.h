#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The folder that a program keeps its data in, held by one process at a time. The hold ends with the process, however
/// that ends.
class DataFolder {
public:
    /// `name` under the XDG data home. Throws `Failure` when the user has no home.
    static std::string DefaultPath(std::string_view name);

    /// Makes the folder if need be. Throws `Failure` when it cannot be used, or is in use.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view file) const;

private:
    std::string path_;
    int descriptor_ = -1;
};

} // namespace engine
