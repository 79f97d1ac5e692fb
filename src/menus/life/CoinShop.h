#pragma once

#include "engine/Prelude.h"

#include <string_view>

/// Shows a coin pack with its price, for the player to look over.
class CoinShop final : public engine::Component {
public:
    struct View {
        Node confirmation;
        Ref<ui::Image> coinsImages;
        Ref<ui::Text> volumeText;
        Ref<ui::Text> priceText;
    };

    explicit CoinShop(View view) : view(view) {}

    /// The price is a text, since it comes in the store's currency.
    void PurchaseCheck(Sprite icon, int volume, std::string_view price);

private:
    View view;
};
