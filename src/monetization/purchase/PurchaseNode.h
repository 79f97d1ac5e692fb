#pragma once

#include "engine/Prelude.h"
#include "monetization/purchase/CoinPack.h"

/// One row of the coin shop.
class PurchaseNode final : public engine::Component {
public:
    struct View {
        Ref<ui::Image> itemImage;
        Ref<ui::Text> volumeText;
        Ref<ui::Text> priceText;
        Node desObject;
        Ref<ui::Text> desText;
    };

    using ClickAction = std::function<void(const CoinPack&)>;

    explicit PurchaseNode(View view) : view(view) {}

    /// The pack's coins in words, in the present language.
    static std::string VolumeText(const CoinPack& pack);

    /// The store must offer the pack. The row keeps the picture that it was built with, whatever the sprite.
    void Initialize(const CoinPack& pack, Sprite sprite, ClickAction onClick);
    void ClickNode();

private:
    View view;
    CoinPack productInfo;
    ClickAction clickAction;
};
