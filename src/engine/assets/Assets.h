#pragma once

// The built assets on disk, in share/quillspar beside the folder of the running program.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::Assets {

/// The installation is damaged; the game cannot go on.
class Broken : public std::runtime_error {
public:
    Broken(const std::string& path, const std::string& reason)
        : std::runtime_error("cannot use the asset " + path + ": " + reason) {}
};

class Missing : public Broken {
public:
    explicit Missing(const std::string& path) : Broken(path, "it is missing") {}
};

/// The full path of an asset such as "sprites/coin.png".
std::string Path(std::string_view asset);

/// The asset's bytes. Throws `Missing`.
std::string Read(std::string_view asset);

/// Throws `Missing` unless every asset that the build made is there.
void CheckComplete();

} // namespace engine::Assets
