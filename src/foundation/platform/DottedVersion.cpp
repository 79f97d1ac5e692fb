/*
 * Splits versions at their dots, to compare them or to check their form.
 */
#include "foundation/platform/DottedVersion.h"

#include "engine/core/Action.h"
#include "engine/core/Strings.h"

#include <algorithm>

std::partial_ordering CompareDottedVersions(std::string_view left, std::string_view right,
                                            const std::function<void(int, int)>& onPair) {
    const std::vector<std::string> leftParts = engine::Split(left, ".");
    const std::vector<std::string> rightParts = engine::Split(right, ".");
    // "1.10" against "1.9" is decided at the second pair, where 10 is greater than 9.
    for (std::size_t i = 0; i < leftParts.size() && i < rightParts.size(); ++i) {
        const std::optional<int> leftNumber = engine::ParseInt(leftParts[i]);
        const std::optional<int> rightNumber = engine::ParseInt(rightParts[i]);
        // A bad part counts only when reached: "2.x" against "1.0" is settled by the first pair,
        // while "1.x" against "1.0" is unordered.
        if (!leftNumber || !rightNumber) {
            return std::partial_ordering::unordered;
        }
        engine::Invoke(onPair, *leftNumber, *rightNumber);
        if (*leftNumber != *rightNumber) {
            return *leftNumber <=> *rightNumber;
        }
    }
    // All shared parts are equal here, so "1.2" is less than "1.2.0", with 2 parts against 3.
    return leftParts.size() <=> rightParts.size();
}

bool IsDottedVersion(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, ".");
    // Text that is no number becomes -1 and fails along with the negatives.
    const auto isNumber = [](const std::string& part) { return engine::ParseInt(part).value_or(-1) >= 0; };
    return parts.size() >= 2 && parts.size() <= 4 && std::ranges::all_of(parts, isNumber);
}
