/*
 * Switches a tab's look on request, and refreshes the countdown each frame on the life tab alone.
 */
#include "menus/life/ShopActive.h"

#include "engine/ui/Text.h"
#include "menus/life/LifeManager.h"

void ShopActive::ActiveButton() {
    if (view.OnObject) {
        view.OnObject.SetActive(true);
    }
    if (view.OffObject) {
        view.OffObject.SetActive(false);
    }
}

void ShopActive::OnFrame() {
    if (view.itemType != DiamondTextSet::ItemType::Life) {
        return;
    }
    const std::string countdown = LifeManager::RecoveryTimeCheck();
    view.lifeRecoveryText->SetText(countdown);
    // An empty countdown hides its whole node, not just the text.
    view.lifeTimeObje.SetActive(!countdown.empty());
}
