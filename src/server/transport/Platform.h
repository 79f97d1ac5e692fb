#pragma once

#include <array>
#include <string_view>

namespace Kitebase {

enum class Platform { Editor = -2, None = -1, Android = 0, iOS = 1, Amazon = 2, Windows = 3 };

/// The member's name, which is the platform's segment in the server's addresses.
constexpr std::string_view NameOf(Platform platform) {
    constexpr std::array Names{"Editor", "None", "Android", "iOS", "Amazon", "Windows"};
    return Names.at(static_cast<int>(platform) - static_cast<int>(Platform::Editor));
}

} // namespace Kitebase
