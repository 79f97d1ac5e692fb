#pragma once

#include <compare>
#include <functional>
#include <string_view>

/// Compares two versions such as "1.10.2" number by number, and then by how many numbers they have. They are unordered
/// when a part that is reached is not a number. `onPair` hears of each pair of numbers that is compared.
std::partial_ordering CompareDottedVersions(std::string_view left, std::string_view right,
                                            const std::function<void(int, int)>& onPair = {});

/// Whether the text is two to four numbers, none of them negative, joined by dots.
bool IsDottedVersion(std::string_view text);
