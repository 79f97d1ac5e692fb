#pragma once

#include <string>
#include <variant>

namespace app {

struct Options {
    /// Empty for the default.
    std::string dataFolder;
    /// Empty for the address in the settings.
    std::string serverUrl;
};

/// The options; or the exit status, when help, the version or a mistake has been printed and that is all.
std::variant<Options, int> ReadCommandLine(int count, const char* const* arguments);

} // namespace app
