#pragma once

#include <string_view>

namespace scenes {

/// A row of the localisation table. The build makes one constant for each, in "scenes/Texts.h".
struct TextKey {
    std::string_view key;
    /// The constant's own name. A widget that shows the text gives it to its node.
    std::string_view name;

    constexpr explicit operator bool() const { return !key.empty(); }
    constexpr operator std::string_view() const { return key; }
};

} // namespace scenes
