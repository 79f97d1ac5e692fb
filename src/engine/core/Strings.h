#pragma once

// Text helpers. All text is UTF-8, and nothing here depends on the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A decimal number with an optional sign and blanks around it; nothing for any other text, or one out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included: there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Escapes everything but the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view text);

} // namespace engine
