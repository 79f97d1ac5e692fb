#include "app/HeldSaveNotice.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "foundation/data/Language.h"
#include "foundation/localization/Localization.h"
#include "scenes/Texts.h"

#include <algorithm>

namespace app::HeldSaveNotice {

std::string Text(const std::string& savePath, services::SystemLanguage system) {
    using Kitebase::Localization::Localization;
    const Language language = system == services::SystemLanguage::Japanese ? Language::Japanese : Language::English;
    // The table straight from the assets, as no run has been equipped to load it.
    const Localization table = Localization::Parse(engine::Assets::Read("text/localization.tsv"));
    const auto row = std::ranges::find(table.Rows(), std::string_view(text::HeldSave), &Localization::KeyValue::key);
    const auto column = static_cast<std::size_t>(language);
    const std::string& wording = row != table.Rows().end() && column < row->values.size()
                                     ? row->values[column]
                                     : std::string("Another program holds the save {0}");
    return engine::Format(wording, savePath);
}

} // namespace app::HeldSaveNotice
