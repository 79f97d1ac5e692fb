/*
 * Fills a shop row from a pack and hands that pack back when the row is clicked. The volume text
 * is static, so the success dialog words a purchase just as its row did.
 */
#include "monetization/purchase/PurchaseNode.h"

#include "engine/ui/Text.h"
#include "foundation/localization/LanguageExtension.h"
#include "foundation/localization/Localization.h"

std::string PurchaseNode::VolumeText(const CoinPack& pack) {
    constexpr std::string_view VolumeKey = "165";
    return engine::Format(Kitebase::Localization::Localization::GetText(VolumeKey), pack.purchaseProduct.volume);
}

void PurchaseNode::Initialize(const CoinPack& pack, Sprite /*sprite*/, ClickAction onClick) {
    // Kept as a copy, since the click comes after the caller's list is gone.
    productInfo = pack;
    clickAction = std::move(onClick);
    view.volumeText->SetText(VolumeText(pack));
    view.priceText->SetText(pack.product.value().metadata.localizedPriceString);

    const auto& descriptions = pack.purchaseProduct.descriptions;
    const std::string description = descriptions ? LanguageExtension::GetLanguageText(*descriptions) : "";
    // Hidden both when the record has no descriptions and when the text is empty.
    view.desObject.SetActive(!description.empty());
    view.desText->SetText(description);
}

void PurchaseNode::ClickNode() {
    engine::Invoke(clickAction, productInfo);
}
