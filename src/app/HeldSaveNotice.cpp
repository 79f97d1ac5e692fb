#include "app/HeldSaveNotice.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "foundation/data/Language.h"
#include "foundation/localization/Localization.h"
#include "scenes/Texts.h"

namespace app::HeldSaveNotice {

std::string Text(const std::string& savePath, services::SystemLanguage system) {
    using Kitebase::Localization::Localization;
    const Language language = system == services::SystemLanguage::Japanese ? Language::Japanese : Language::English;
    // The table straight from the assets, as no run has been equipped to load it.
    const Localization table = Localization::Parse(engine::Assets::Read("text/localization.tsv"));
    return engine::Format(table.TextIn(text::HeldSave, language), savePath);
}

} // namespace app::HeldSaveNotice
