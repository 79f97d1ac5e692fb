/*
 * Indexes the caller's list by the stored language's number, so both must share one order.
 */
#include "foundation/localization/LanguageExtension.h"

#include "foundation/data/Data.h"

std::string LanguageExtension::GetLanguageText(const std::vector<std::string>& texts) {
    const auto index = static_cast<std::size_t>(Data::Language());
    return index < texts.size() ? texts[index] : std::string();
}
