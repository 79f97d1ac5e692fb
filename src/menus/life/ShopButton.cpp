/*
 * Forwards each button press to the static opener of its shop.
 */
#include "menus/life/ShopButton.h"

#include "menus/life/LifeShop.h"
#include "monetization/purchase/PurchaseDialog.h"

void ShopButton::OpenPurchaseDialog() {
    PurchaseDialog::Open();
}

void ShopButton::OpenLifeRecovery() {
    LifeShop::Open();
}
