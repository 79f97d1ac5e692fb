/*
 * Parses the text table and keeps one copy of it for the run, which also holds the present
 * language and the registered labels and images. A switch sets the language, drops destroyed
 * targets and then shows the new column on the rest. Registering shows the present column at once
 * and remembers the target for later switches. The language becomes a column index through its
 * place in `_languages`.
 */
#include "foundation/localization/Localization.h"

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationImage.h"

namespace Kitebase::Localization {
namespace {

/// After the key and the name of its constant.
constexpr std::size_t FirstTextColumn = 2;

// Empty until `Instance` is first called.
RunLocal<std::optional<Localization>> _instance;

// The result points into the row or the key and must not outlive them. With one value in the row,
// index 1 gives the key, but a cell that is present and empty gives the empty text. A negative
// index converts to a huge column and also gives the key.
std::string_view TextOrKey(const Localization::KeyValue* row, int languageIndex, std::string_view key) {
    const auto column = static_cast<std::size_t>(languageIndex);
    return row != nullptr && column < row->values.size() ? row->values[column] : key;
}

} // namespace

void Localization::KeyAndTextMesh::Set(int languageIndex) const {
    if (text) {
        text->SetText(TextOrKey(Instance().FindRow(key), languageIndex, key));
    }
}

Localization Localization::Parse(std::string_view tsv) {
    Localization table;
    // Windows line breaks are reduced first, or the last cell of a line would keep a carriage
    // return.
    for (const std::string& line : engine::Split(engine::ReplaceAll(tsv, "\r\n", "\n"), "\n")) {
        if (engine::Trim(line).empty() || line.starts_with('#')) {
            continue;
        }
        const std::vector<std::string> cells = engine::Split(line, "\t");
        KeyValue row{.key = cells.front()};
        // A line with the cells a, b, c, d gives the key a and the values c and d; b is passed
        // over. A line with fewer than three cells gives a row without values, whose key is then
        // shown as its text.
        for (std::size_t column = FirstTextColumn; column < cells.size(); ++column) {
            // Done after the splitting, so that a line break within a text cannot cut its row in
            // two.
            row.values.push_back(engine::ReplaceAll(cells[column], "\\n", "\n"));
        }
        // The key is copied before the next statement moves the row away.
        table._keys.push_back(row.key);
        table._data.push_back(std::move(row));
    }
    return table;
}

Localization& Localization::Instance() {
    std::optional<Localization>& copy = *_instance;
    // The language and the registrations change this copy, not the loaded resource.
    if (!copy) {
        copy = *engine::Resources::Load<Localization>(LocalizationPath);
    }
    return *copy;
}

bool Localization::Initialize(int languageIndex) {
    // `at` throws for an index outside the languages, a negative one included.
    return Initialize(Instance()._languages.at(static_cast<std::size_t>(languageIndex)));
}

bool Localization::Initialize(services::SystemLanguage language) {
    return Initialize(NameOf(language));
}

bool Localization::Initialize() {
    return Initialize(Instance().MainLanguage());
}

bool Localization::Initialize(std::string_view languageName) {
    Localization& table = Instance();
    // This throws on an unknown name before anything is shown, so the old language stays in force.
    table.SetMainLanguage(languageName);
    // Must come before the loops, because the images are called below without a test.
    table.DropDestroyed();
    const int languageIndex = table.MainLanguageIndex();
    for (const KeyAndTextMesh& label : table._keyAndTextList) {
        label.Set(languageIndex);
    }
    for (const Ref<LocalizationImage>& image : table._localizationImageList) {
        image->Show(languageIndex);
    }
    return true;
}

std::string Localization::GetText(std::string_view key) {
    const KeyValue* row = Instance().FindRow(key);
    // Only a missing row is logged. A row that lacks the present column gives the key silently.
    if (row == nullptr) {
        Log::Warning("Localization UndefinedKey : {0}", key);
    }
    return std::string(TextOrKey(row, Instance().MainLanguageIndex(), key));
}

std::string Localization::GetLanguageText(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, Instance()._split);
    const auto index = static_cast<std::size_t>(Instance().MainLanguageIndex());
    return index < parts.size() ? parts[index] : std::string();
}

void Localization::SetLocalizationText(std::string_view key, Ref<ui::Text> label) {
    if (!label || key.empty()) {
        return;
    }
    Localization& table = Instance();
    table.DropDestroyed();
    std::vector<KeyAndTextMesh>& labels = table._keyAndTextList;
    // The search is by label, not by key: a label that is registered again gets its new key in the
    // same entry, while several labels may share one key.
    const auto known = std::ranges::find(labels, label, &KeyAndTextMesh::text);
    KeyAndTextMesh& entry = known != labels.end() ? *known : labels.emplace_back(KeyAndTextMesh{.text = label});
    entry.key = key;
    entry.Set(table.MainLanguageIndex());
}

void Localization::SetLocalizationImage(Ref<LocalizationImage> image) {
    Localization& table = Instance();
    table.DropDestroyed();
    // An image registers each time it is enabled, so it may be in the list already.
    if (std::ranges::count(table._localizationImageList, image) == 0) {
        table._localizationImageList.push_back(image);
    }
    image->Show(table.MainLanguageIndex());
}

std::vector<std::string_view> Localization::Languages() const {
    std::vector<std::string_view> names;
    names.reserve(_languages.size());
    for (const services::SystemLanguage language : _languages) {
        names.push_back(NameOf(language));
    }
    return names;
}

int Localization::GetLanguageIndex(std::string_view languageName) const {
    // An unknown name gives an empty optional, which equals no entry and so ends as 0, just like a
    // language without a column.
    const auto found = std::ranges::find(_languages, services::SystemLanguageNamed(languageName));
    return found != _languages.end() ? static_cast<int>(found - _languages.begin()) : 0;
}

std::string_view Localization::MainLanguage() const {
    return NameOf(_mainLanguage);
}

void Localization::SetMainLanguage(std::string_view languageName) {
    const std::optional<services::SystemLanguage> language = services::SystemLanguageNamed(languageName);
    if (!language) {
        throw std::invalid_argument(engine::Format("\"{0}\" names no language", languageName));
    }
    _mainLanguage = *language;
}

std::string_view Localization::TextIn(std::string_view key, Language language) const {
    return TextOrKey(FindRow(key), static_cast<int>(language), key);
}

// The pointer leads into `_data` and holds only while the rows stay unchanged. The search is
// linear, and the first of duplicate keys wins.
const Localization::KeyValue* Localization::FindRow(std::string_view key) const {
    const auto found = std::ranges::find(_data, key, &KeyValue::key);
    return found != _data.end() ? &*found : nullptr;
}

void Localization::DropDestroyed() {
    std::erase_if(_keyAndTextList, [](const KeyAndTextMesh& entry) { return !entry.text; });
    std::erase_if(_localizationImageList, [](Ref<LocalizationImage> image) { return !image; });
}

} // namespace Kitebase::Localization
