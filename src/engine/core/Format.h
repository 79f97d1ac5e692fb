#pragma once

// Texts with numbered placeholders, as the localisation table and the logs hold them.
//
//     Format("{0} of {1}", 3, "five")      "3 of five"
//     Format("{0:00}:{1:00}", 4, 7)        "04:07"         zeros give the least number of digits
//     Format("{0:f2}", 59.997)             "60.00"         f gives the number of decimals
//
// A fraction is otherwise written in the shortest form that reads back the same, and never by locale. "{{" and "}}"
// are braces. A placeholder that is malformed or has no argument stays as it is.

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer value) : value_(static_cast<std::int64_t>(value)) {}
    FormatArgument(bool value) : value_(std::string_view(value ? "True" : "False")) {}
    FormatArgument(float value) : value_(value) {}
    FormatArgument(double value) : value_(value) {}
    FormatArgument(std::string_view value) : value_(value) {}
    FormatArgument(const std::string& value) : value_(std::string_view(value)) {}
    FormatArgument(const char* value) : value_(std::string_view(value)) {}
    FormatArgument(const std::exception& error) : value_(std::string_view(error.what())) {}

    void AppendTo(std::string& text, std::string_view style) const;

private:
    std::variant<std::int64_t, float, double, std::string_view> value_;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);
/// Appends the formatted text, so that a caller can keep one buffer for many texts.
void AppendFormatList(std::string& text, std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}

/// The value as "{0}" would show it.
std::string ToString(FormatArgument value);

} // namespace engine
