#pragma once

#include "engine/Prelude.h"
#include "foundation/data/Language.h"
#include "services/device/SystemLanguage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kitebase::Localization {

class LocalizationImage;

/// The table of the texts that the player sees, with a column for each language. Labels and images that are registered
/// with it follow a switch of the language, also while they are hidden.
class Localization {
public:
    /// The resource, of this type, that the run works on a copy of.
    static constexpr std::string_view LocalizationPath = "Localization";

    struct KeyValue {
        std::string key;
        /// In the order of the languages.
        std::vector<std::string> values;
    };

    struct KeyAndTextMesh {
        /// Shows the key's text in that column, or else the key.
        void Set(int languageIndex) const;

        std::string key;
        Ref<ui::Text> text;
    };

    /// The engine has one kind of label.
    using KeyAndUGUIText = KeyAndTextMesh;

    // In LanguageImages.h.
    struct ImageInfo;
    struct UGUIImageAndImageInfos;
    struct SelectableAndSpriteState;

    /// Reads lines of tab-separated key, name of the key's constant, Japanese and English, in which \n stands for a
    /// line break. Blank lines and those that start with # are skipped.
    static Localization Parse(std::string_view tsv);

    static Localization& Instance();

    /// Each of these switches the language, shows it on all that is registered, and gives true. The index and the name
    /// must exist; a language that has no column gets the first.
    static bool Initialize(Language language) { return Initialize(static_cast<int>(language)); }
    static bool Initialize(int languageIndex);
    static bool Initialize(std::string_view languageName);
    static bool Initialize(services::SystemLanguage language);
    /// Shows the present language again.
    static bool Initialize();

    /// The key itself when there is no such text.
    static std::string GetText(std::string_view key);
    /// The present language's part of a text that holds them all, separated by tabs.
    static std::string GetLanguageText(std::string_view text);

    /// Shows the key's text in the label, now and after each switch. A label has one key, the last that it was given.
    static void SetLocalizationText(std::string_view key, Ref<ui::Text> label);
    static void SetLocalizationImage(Ref<LocalizationImage> image);

    /// The names of the columns' languages.
    std::vector<std::string_view> Languages() const;
    /// 0 for a language that has no column.
    int GetLanguageIndex(std::string_view languageName) const;
    std::string_view MainLanguage() const;
    void SetMainLanguage(std::string_view languageName);
    /// The key's text in that language, or the key itself; also for a table that the run does not hold.
    std::string_view TextIn(std::string_view key, Language language) const;
    const std::vector<std::string>& Keys() const { return _keys; }
    const std::vector<KeyValue>& Rows() const { return _data; }
    std::size_t LabelCount() const { return _keyAndTextList.size(); }

private:
    int MainLanguageIndex() const { return GetLanguageIndex(MainLanguage()); }
    /// The first row with the key, or null.
    const KeyValue* FindRow(std::string_view key) const;
    void DropDestroyed();

    std::string _split = "\t";
    services::SystemLanguage _mainLanguage = services::SystemLanguage::Japanese;
    std::vector<services::SystemLanguage> _languages{services::SystemLanguage::Japanese,
                                                     services::SystemLanguage::English};
    std::vector<std::string> _keys;
    std::vector<KeyValue> _data;
    std::vector<KeyAndTextMesh> _keyAndTextList;
    std::vector<Ref<LocalizationImage>> _localizationImageList;
};

} // namespace Kitebase::Localization
