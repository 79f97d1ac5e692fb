#pragma once

#include "engine/Prelude.h"
#include "foundation/data/BoosterType.h"

#include <functional>

/// One booster of the panel. A tap switches it on or off, or asks to buy some when none is held.
class BoosterSelectNode final : public engine::Component {
public:
    using BoosterAction = std::function<void(BoosterType)>;

    struct View {
        Ref<ui::Image> itemImage;
        Ref<ui::Text> volumeText;
        /// All that the count's material decides is its colour.
        Color selectedVolumeMaterial = Color::White;
        Color unselectVolumeMaterial = Color::White;
        Node plusButton;
        Ref<ui::Image> frameImage;
        Color selectedFrameColor = Color::White;
        Color unselectFrameColor = Color::White;
        /// Shown while the booster is on, so that colour is not the only sign of it.
        Node selectedMark;
    };

    explicit BoosterSelectNode(View view) : view(view) {}

    /// Shows the stored count, switched off.
    void Initialize(BoosterType type, Sprite sprite, BoosterAction onSelect, BoosterAction onPlus);
    void Click();
    void SelectStatus();

    bool isSelected = false;

private:
    View view;
    BoosterType boosterType = BoosterType::Life;
    BoosterAction selectAction;
    BoosterAction plusAction;
};
