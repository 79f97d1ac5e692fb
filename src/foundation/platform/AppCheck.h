#pragma once

#include <string_view>

class AppCheck {
public:
    /// Whether `checkVer` is the later version, or the same one spelt differently. False when either is empty or
    /// malformed.
    static bool AppDifferenceCheck(std::string_view checkVer, std::string_view targetVer);
};
