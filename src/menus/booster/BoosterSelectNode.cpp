/*
 * Shows one booster's stored count and turns taps into callbacks. Initialize sets the type, the
 * callbacks and the starting look; Click then either asks to buy or flips isSelected, which the
 * panel reads when play starts.
 */
#include "menus/booster/BoosterSelectNode.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Data.h"

void BoosterSelectNode::Initialize(BoosterType type, Sprite sprite, BoosterAction onSelect, BoosterAction onPlus) {
    boosterType = type;
    selectAction = std::move(onSelect);
    plusAction = std::move(onPlus);
    isSelected = false;

    const int count = Data::GetBooster(type);
    view.itemImage->SetSprite(sprite);
    view.volumeText->SetText(engine::Format("+{0}", count));
    view.volumeText->GetNode().SetActive(count > 0);
    // Either the count or the plus button shows, never both. Click takes the button's active state
    // as the sign that none is held.
    view.plusButton.SetActive(count <= 0);
    SelectStatus();
}

void BoosterSelectNode::Click() {
    if (view.plusButton.IsActive()) {
        engine::Invoke(plusAction, boosterType);
        return;
    }
    isSelected = !isSelected;
    SelectStatus();
    engine::Invoke(selectAction, boosterType);
}

void BoosterSelectNode::SelectStatus() {
    view.volumeText->SetColor(isSelected ? view.selectedVolumeMaterial : view.unselectVolumeMaterial);
    view.frameImage->SetColor(isSelected ? view.selectedFrameColor : view.unselectFrameColor);
    view.selectedMark.SetActive(isSelected);
}
