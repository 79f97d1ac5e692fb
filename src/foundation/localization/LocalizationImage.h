#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace Kitebase::Localization {

/// Keeps an image showing the sprite of whichever language is in use.
class LocalizationImage final : public engine::Component {
public:
    struct View {
        Ref<ui::Image> image;
        /// In the order of the table's languages.
        std::vector<Sprite> sprites;
    };

    explicit LocalizationImage(View view) : view(std::move(view)) {}

    /// Registers the image, unless one of its sprites is missing.
    void SetImage();
    /// A language beyond the sprites changes nothing.
    void Show(int languageIndex) const;

    void OnEnable() override { SetImage(); }

private:
    View view;
};

} // namespace Kitebase::Localization
