#pragma once

#include <optional>
#include <string_view>

namespace services {

/// The language that the device is set to.
enum class SystemLanguage {
    Arabic,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

/// The enumerator's own name, such as "Japanese".
std::string_view NameOf(SystemLanguage language);
std::optional<SystemLanguage> SystemLanguageNamed(std::string_view name);

/// From a locale's name such as "ja_JP.UTF-8". The plain "C" and "POSIX" locales, and none at all, are English.
SystemLanguage SystemLanguageOfLocale(std::string_view locale);

} // namespace services
