#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kitebase::Utility {

/// Writes an enumeration's source file, for tools.
class EnumGenerator {
public:
    /// Writes `exportPath` + `enumName` + ".h", making its folder and replacing an older file. Throws
    /// `engine::Failure` when it cannot.
    static void Generate(std::string_view enumName, const std::vector<std::string>& enums, std::string_view exportPath,
                         std::string_view nameSpace = {});
};

} // namespace Kitebase::Utility
