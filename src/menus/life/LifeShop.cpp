/*
 * Offers a purchase at the price and size that the server's save sets, and carries it out. `Open`
 * reaches the scene's shop through `instance`, which `OnStart` fills.
 */
#include "menus/life/LifeShop.h"

#include "engine/ui/Text.h"
#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "foundation/localization/Localization.h"
#include "menus/life/LifeManager.h"
#include "monetization/purchase/PurchaseDialog.h"

namespace {

constexpr std::string_view LivesAddedKey = "145";

} // namespace

void LifeShop::OnStart() {
    *instance = this;
    view.lifeVolumeText->SetText("+" + std::to_string(ServerSave::LifeMax()));
    view.priceText->SetText(std::to_string(ServerSave::LifePurchasePrice()));
}

void LifeShop::Open() {
    if (const Ref<LifeShop> shop = *instance) {
        shop->view.buyDialog.SetActive(true);
    }
}

void LifeShop::LifePurchase() {
    const int price = ServerSave::LifePurchasePrice();
    // Coins equal to the price are enough: at a price of 100, 100 coins buy and 99 lead to the
    // coin dialog, with nothing granted or charged.
    if (Data::CoinCount() < price) {
        PurchaseDialog::Open();
        view.buyDialog.SetActive(false);
        view.lifeAddCheckDialog.SetActive(false);
        return;
    }
    const int lives = ServerSave::LifeMax();
    LifeManager::LifeAdd(lives);
    Data::UseCoin(price, Velloran::Api::Shared::History::UseCoinType::BuyLife, lives);
    view.lifeAddText->SetText(engine::Format(Kitebase::Localization::Localization::GetText(LivesAddedKey), lives));
    view.lifeAddCheckDialog.SetActive(true);
}
