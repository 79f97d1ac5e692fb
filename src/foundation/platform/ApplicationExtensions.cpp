/*
 * Turns the ordering of two versions into an int.
 */
#include "foundation/platform/ApplicationExtensions.h"

#include "foundation/platform/DottedVersion.h"

namespace KB {

int ApplicationExtensions::CompareVersion(std::string_view target, std::string_view compare) {
    // Lengths decide when a text is empty: "" against "1.0" is 0 against 3, so -1.
    const std::partial_ordering order =
        target.empty() || compare.empty() ? target.size() <=> compare.size() : CompareDottedVersions(target, compare);
    // Tested first, or it would end as -1.
    if (order == std::partial_ordering::unordered) {
        return MalformedVersion;
    }
    if (std::is_eq(order)) {
        return 0;
    }
    return std::is_gt(order) ? 1 : -1;
}

} // namespace KB
