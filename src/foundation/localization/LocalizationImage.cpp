/*
 * Registers with the table on each enabling, and shows the sprite at the index that the table
 * passes back.
 */
#include "foundation/localization/LocalizationImage.h"

#include "engine/ui/Image.h"
#include "foundation/localization/Localization.h"

namespace Kitebase::Localization {

void LocalizationImage::SetImage() {
    // `all_of` is true for an empty list, so that case needs its own test.
    if (!view.sprites.empty() && std::ranges::all_of(view.sprites, &Sprite::operator bool)) {
        Localization::SetLocalizationImage(this);
    }
}

void LocalizationImage::Show(int languageIndex) const {
    if (const auto index = static_cast<std::size_t>(languageIndex); view.image && index < view.sprites.size()) {
        view.image->SetSprite(view.sprites[index]);
    }
}

} // namespace Kitebase::Localization
