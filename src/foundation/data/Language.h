#pragma once

/// The value is stored, and is the language's column in the text table.
enum class Language { Japanese = 0, English = 1 };

inline constexpr int LanguageCount = 2;
