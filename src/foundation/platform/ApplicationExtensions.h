#pragma once

#include <string_view>

namespace KB {

class ApplicationExtensions {
public:
    static constexpr int MalformedVersion = -2;

    /// 1 when `target` is the later version, -1 when it is the earlier, 0 when they are equal, or `MalformedVersion`.
    /// The empty text is earlier than any other.
    static int CompareVersion(std::string_view target, std::string_view compare);
};

} // namespace KB
