/*
 * Compares the versions number by number and logs each pair on the way.
 */
#include "foundation/platform/AppCheck.h"

#include "engine/core/Log.h"
#include "foundation/platform/DottedVersion.h"

bool AppCheck::AppDifferenceCheck(std::string_view checkVer, std::string_view targetVer) {
    if (checkVer.empty() || targetVer.empty() || checkVer == targetVer) {
        return false;
    }
    const auto logPair = [](int check, int target) { engine::Log::Info("{0} : {1}", check, target); };
    // `is_gteq` is false for an unordered result, which covers malformed versions.
    return std::is_gteq(CompareDottedVersions(checkVer, targetVer, logPair));
}
