#pragma once

// The built assets on disk, in share/quillspar beside the folder of the running program.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::Assets {

/// The installation is incomplete; the game cannot go on.
class Missing : public std::runtime_error {
public:
    explicit Missing(const std::string& path) : std::runtime_error("missing asset: " + path) {}
};

/// The full path of an asset such as "sprites/coin.png".
std::string Path(std::string_view asset);

/// The asset's bytes. Throws `Missing`.
std::string Read(std::string_view asset);

} // namespace engine::Assets
