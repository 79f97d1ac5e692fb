/*
 * Builds the whole text in memory, then makes the folder, writes the file and logs its path; a
 * failed write throws before the log.
 */
#include "foundation/utility/EnumGenerator.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>

namespace Kitebase::Utility {

using engine::Format;

namespace {

// `indent` goes before every line, so the same text can stand alone or one tab deep inside a
// namespace. Members A and B become the lines `A,` and `B,`, the last comma included.
std::string Declaration(std::string_view enumName, const std::vector<std::string>& enums, std::string_view indent) {
    std::string text = Format("{0}enum class {1}\n{0}{{\n", indent, enumName);
    for (const std::string& member : enums) {
        text += Format("{0}\t{1},\n", indent, member);
    }
    return text + Format("{0}}};\n", indent);
}

} // namespace

void EnumGenerator::Generate(std::string_view enumName, const std::vector<std::string>& enums,
                             std::string_view exportPath, std::string_view nameSpace) {
    const std::string text = nameSpace.empty()
                                 ? Declaration(enumName, enums, "")
                                 : Format("namespace {0}\n{{\n{1}}}\n", nameSpace, Declaration(enumName, enums, "\t"));
    // The parts are joined as they stand, so `exportPath` must end in a separator: `out/` and
    // `Kind` give `out/Kind.h`, but `out` gives `outKind.h`.
    const std::filesystem::path path = Format("{0}{1}.h", exportPath, enumName);

    // A folder that cannot be made shows when the file cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The flush forces buffered text out, so that a failed write shows in the stream's state while
    // it can still be tested.
    if (!(std::ofstream(path) << text << std::flush)) {
        throw engine::Failure(Format("{0} could not be written", path.string()));
    }
    engine::Log::Info("{0}を更新しました", path.string());
}

} // namespace Kitebase::Utility
