/*
 * Hands its key and label to the table, which does the showing.
 */
#include "foundation/localization/LocalizationText.h"

#include "engine/ui/Text.h"
#include "foundation/localization/Localization.h"

namespace Kitebase::Localization {

void LocalizationText::SetKey(std::string_view newKey) {
    // `unUse` does not matter here: a new key registers the label even when enabling would not.
    if (!newKey.empty() && newKey != key) {
        key = newKey;
        Register();
    }
}

void LocalizationText::OnEnable() {
    if (!unUse) {
        Register();
    }
}

void LocalizationText::Register() {
    // The label is looked up once and then kept.
    if (!text) {
        text = GetNode().Get<ui::Text>();
    }
    Localization::SetLocalizationText(key, text);
}

} // namespace Kitebase::Localization
