/*
 * Expands numbered placeholders by walking the format from left to right and appending to the
 * caller's string. Each step takes a doubled brace, a whole placeholder or one plain character off
 * the front. A placeholder that cannot be filled falls through to the last case: its brace is
 * copied and the scan goes on behind it.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr int MostDecimals = 15;

/// Appends the argument that "0" or "0:style" names; false when there is no such argument.
bool AppendPlaceholder(std::string& text, std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    // The -1 lets one range check reject "{}" and "{x}" along with indexes that have no argument.
    const int index = ParseInt(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) {
        return false;
    }
    arguments[index].AppendTo(text, colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
    return true;
}

} // namespace

void FormatArgument::AppendTo(std::string& text, std::string_view style) const {
    const auto append = [&]<class T>(T value) {
        const auto out = std::back_inserter(text);
        if constexpr (std::integral<T>) {
            // The width includes the minus sign, so a negative number gets one more: -5 with "00"
            // becomes "-05".
            const auto digits = std::count(style.begin(), style.end(), '0');
            fmt::format_to(out, "{:0{}}", value, std::max<std::ptrdiff_t>(digits + (value < 0 ? 1 : 0), 1));
        } else if constexpr (std::floating_point<T>) {
            // A bare "f" gives two decimals.
            if (style.starts_with('f')) {
                fmt::format_to(out, "{:.{}f}", value,
                               std::clamp(ParseInt(style.substr(1)).value_or(2), 0, MostDecimals));
            } else {
                fmt::format_to(out, "{}", value);
            }
        } else {
            text += value;
        }
    };
    std::visit(append, value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    AppendFormatList(text, format, arguments);
    return text;
}

void AppendFormatList(std::string& text, std::string_view format, std::span<const FormatArgument> arguments) {
    while (!format.empty()) {
        const std::size_t close = format.starts_with('{') ? format.find('}') : std::string_view::npos;
        // Tested before placeholders, or "{{0}}" would show the argument in braces instead of
        // "{0}".
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
        } else if (close != std::string_view::npos && AppendPlaceholder(text, format.substr(1, close - 1), arguments)) {
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            format.remove_prefix(1);
        }
    }
}

std::string ToString(FormatArgument value) {
    std::string text;
    value.AppendTo(text, "");
    return text;
}

} // namespace engine
