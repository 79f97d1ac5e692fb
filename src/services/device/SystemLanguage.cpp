/*
 * Translates between a language, its name and its two-letter code through a single table. The
 * public functions differ in the column that they search and in what they return when no row
 * matches.
 */
#include "services/device/SystemLanguage.h"

namespace services {
namespace {

struct Row {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
};

// An enumerator without a row would be named "Unknown". The last row's empty code is not reached
// from a locale, because an empty code is answered before the search.
constexpr Row Languages[] = {
    {SystemLanguage::Arabic, "Arabic", "ar"},         {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},           {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},           {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Finnish, "Finnish", "fi"},       {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},         {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},         {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Indonesian, "Indonesian", "id"}, {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},     {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},   {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"}, {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},       {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},       {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},       {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"}, {SystemLanguage::Unknown, "Unknown", ""},
};

// The member pointer picks the column to compare. The match is exact, capitals included, and the
// result points into the constant table or is null.
template <class Field>
const Row* Find(Field Row::*field, Field value) {
    for (const Row& row : Languages) {
        if (row.*field == value) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

std::string_view NameOf(SystemLanguage language) {
    const Row* row = Find(&Row::language, language);
    return row != nullptr ? row->name : "Unknown";
}

// "Unknown" has a row, so it gives that enumerator; only a name outside the table gives nothing.
std::optional<SystemLanguage> SystemLanguageNamed(std::string_view name) {
    const Row* row = Find(&Row::name, name);
    return row != nullptr ? std::optional(row->language) : std::nullopt;
}

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator: "pt_BR.UTF-8" becomes "pt". Without one, `find_first_of` gives
    // `npos` and the whole text is kept.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    // Tested after the cut, so "C.UTF-8" is English as well.
    if (code.empty() || code == "C" || code == "POSIX") {
        return SystemLanguage::English;
    }
    const Row* row = Find(&Row::code, code);
    return row != nullptr ? row->language : SystemLanguage::Unknown;
}

} // namespace services
