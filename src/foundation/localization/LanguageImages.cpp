/*
 * Picks a language's entry from a list by index and applies it, with a default-constructed entry
 * standing in for one that is out of range.
 */
#include "foundation/localization/LanguageImages.h"

#include "engine/ui/Image.h"

namespace Kitebase::Localization {
namespace {

template <class T>
T EntryOrEmpty(const std::vector<T>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? entries[static_cast<std::size_t>(index)] : T();
}

} // namespace

void Localization::UGUIImageAndImageInfos::Set(int languageIndex) const {
    const ImageInfo info = EntryOrEmpty(imageInfos, languageIndex);
    image->SetSprite(info.sprite);
    if (info.sprite) {
        image->GetNode().SetSizeDelta(info.size);
    }
}

void Localization::SelectableAndSpriteState::Set(int languageIndex) const {
    selectable->SetSpriteState(EntryOrEmpty(spriteStates, languageIndex));
}

} // namespace Kitebase::Localization
