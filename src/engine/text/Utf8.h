#pragma once

#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Reads the character at `offset`, which must lie within the text, and moves past it. A byte that begins no valid
/// sequence reads as `Replacement`.
char32_t Next(std::string_view text, std::size_t& offset);

} // namespace engine::Utf8
