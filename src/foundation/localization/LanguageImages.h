#pragma once

// Pictures that differ by language, for code that switches them itself.

#include "foundation/localization/Localization.h"
#include "foundation/ui/SpriteSwap.h"

namespace Kitebase::Localization {

struct Localization::ImageInfo {
    void SetNativeSize() { size = {sprite.width, sprite.height}; }

    Sprite sprite;
    Vec2 size{0};
};

struct Localization::UGUIImageAndImageInfos {
    /// Shows that language's sprite at its size, or no sprite when it has none.
    void Set(int languageIndex) const;

    Ref<ui::Image> image;
    std::vector<ImageInfo> imageInfos;
};

struct Localization::SelectableAndSpriteState {
    /// Applies that language's sprites, or none when it has none.
    void Set(int languageIndex) const;

    Ref<SpriteSwap> selectable;
    std::vector<SpriteSwap::SpriteState> spriteStates;
};

} // namespace Kitebase::Localization
