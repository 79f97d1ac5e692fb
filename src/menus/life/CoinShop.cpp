/*
 * Puts a pack's picture, coin count and ready-made price text into the confirmation before showing
 * it.
 */
#include "menus/life/CoinShop.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CoinShop::PurchaseCheck(Sprite icon, int volume, std::string_view price) {
    view.coinsImages->SetSprite(icon);
    view.volumeText->SetText(std::to_string(volume));
    view.priceText->SetText(price);
    view.confirmation.SetActive(true);
}
