/*
 * Parses, trims, splits, joins and escapes text. The three number readers share one template,
 * which trims first and accepts a number only if it uses up all the remaining text. `ReplaceAll`
 * is built on `Split`, so its edge cases follow from there.
 */
#include "engine/core/Strings.h"

#include <charconv>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus, so the plus is removed here. "+-5" keeps its
    // plus and is thereby refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

// The result is a view into `text` and must not outlive its characters.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever; the check ends the loop, and the whole text is
    // the one piece.
    for (std::size_t at = text.find(separator); at != std::string_view::npos && !separator.empty();
         at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are put between finished pieces and not searched again, so replacing "a" by
    // "aa" ends.
    const std::vector<std::string> pieces = Split(text, from);
    std::string result = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        result.append(to).append(pieces[i]);
    }
    return result;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        // An index must not be negative, as a plain `char` may be. Each byte of a UTF-8 character
        // is escaped by itself: "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c)) {
            result += c;
        } else {
            result += {'%', HexDigits[byte / 16], HexDigits[byte % 16]};
        }
    }
    return result;
}

} // namespace engine
