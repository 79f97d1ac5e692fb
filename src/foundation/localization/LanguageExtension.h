#pragma once

#include <string>
#include <vector>

class LanguageExtension {
public:
    /// The stored language's entry of a list that has one text for each; empty when the list is too short.
    static std::string GetLanguageText(const std::vector<std::string>& texts);
};
